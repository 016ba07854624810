"""Skies, and what hangs in them."""

from random import Random

from tools.art.svg import (
    circle,
    clip,
    ellipse,
    group,
    linear,
    path,
    place,
    polar,
    radial,
    rect,
    straight,
    stroke,
)
from tools.art.themes.paint import HEIGHT, WIDTH, copies, discs, glow, repeated, scatter

PUFFS = (
    [(-36, -2, 9), (-21, -8, 13), (-1, -15, 18), (20, -8, 13), (35, -3, 9), (45, 1, 6)],
    [(-48, 1, 6), (-36, -4, 10), (-17, -12, 15), (3, -7, 11), (19, -9, 12), (35, -1, 9)],
)


def gradient(*colours, horizon=250):
    return rect(0, 0, WIDTH, HEIGHT, linear(*colours, end=(0, horizon), absolute=True))


def sun(x, y, radius, colour="#fffbe0", halo="#fffad8"):
    rings = [circle(x, y, radius + width, halo, opacity=0.17) for width in (7, 17)]
    return [glow(x, y, radius * 2 + 110, halo, 0.65), rings, circle(x, y, radius, colour)]


def rays(x, y, colour="#fff", opacity=0.22, reach=330, count=14):
    step = 360 / count
    beams = "".join(
        straight([(x, y), polar(x, y, reach, i * step), polar(x, y, reach, (i + 0.45) * step)])
        for i in range(count)
    )
    fade = radial((0, colour, opacity), (1, colour, 0), centre=(x, y), radius=reach, absolute=True)
    return path(beams, fade)


def full_moon(x, y, radius, halo="#cfe4ff"):
    craters = discs([(-4, -3, 2.2), (3, 3, 2.8), (4, -5, 1.3), (-3, 5, 1.4), (-7, 1.5, 0.9)])
    face = place(x, y, path(craters, "#9aa8c8", opacity=0.25), scale=radius / 10)
    return [sun(x, y, radius, "#fbf8e4", halo), face]


def crescent(x, y, scale=1):
    moon = path("M3-15A15 15 0 1 0 14 7 12.5 12.5 0 0 1 3-15Z", "#fff6d2")
    return place(x, y, glow(0, 0, 70, "#d8d4ff", 0.35), moon, scale=scale)


def stars(count, lowest=150):
    random = Random(count)
    points = scatter(0, 4, WIDTH, lowest, count, count)
    fade = linear((0.3, "#fff", 0.9), (1, "#fff", 0.15))
    sparkle = "q.4 2.6 3 3-2.6.4-3 3-.4-2.6-3-3 2.6-.4 3-3z"
    dots = discs((x, y, random.uniform(0.35, 0.9)) for x, y in points)
    bright = [(x, y - 3) for x, y in points[::7] if x > 150]
    return [path(dots, fade), path(repeated(sparkle, bright), fade)]


def clouds(spots, light="#fff", dark="#cfe6f7", opacity=0.95):
    """Fair-weather clouds at each (x, y, scale)."""
    drawn = []
    for index, (x, y, scale) in enumerate(spots):
        puffs = PUFFS[index % len(PUFFS)]
        lit = discs((px - 1.5, py - 1.8, r * 0.9) for px, py, r in puffs)
        body = (
            rect(-36, -8, 72, 11, dark),
            path(discs(puffs), dark),
            path(lit, linear((0.45, light), (1, dark))),
        )
        flat_base = clip(rect(-58, -60, 114, 63, rx=6))
        drawn.append(place(x, y, group(body, clip_path=flat_base), scale=scale, opacity=opacity))
    return drawn


def bank(y, colour, opacity=0.6, seed=1, size=24):
    """Cloud piled up on the horizon."""
    random = Random(seed)
    points = scatter(-10, y - size * 0.9, WIDTH + 10, y + 8, 24, seed)
    heaps = discs((px, py, size * random.uniform(0.55, 1.15)) for px, py in points)
    return path(heaps, linear((0, colour, opacity), (0.85, colour, 0)))


def streaks(spots, colour, opacity=0.6):
    """The long thin clouds of a low sun."""
    shape = "M-70 0Q-42-3-30-4-22-10-8-8 4-13 18-6 40-5 70 0 10 3-70 0ZM-10 8Q30 2 88 8 40 11-10 8Z"
    return copies(path(shape, linear((0, colour, opacity * 0.55), (1, colour, opacity))), spots)


def birds(x, y, colour, scale=1):
    bird = path("M0 1Q-3-4-8-2-3-2 0 3 3-2 8-3 3-4 0 1Z", colour)
    flock = [(0, 0, 1), (17, -9, -0.75), (27, 5, 0.65), (-15, 9, -0.55), (42, -4, 0.5)]
    return place(x, y, copies(bird, flock), scale=scale)


def balloon(x, y, scale, colour, stripe):
    envelope = "M-4 20C-9 12-16 7-16-2A16 16 0 0 1 16-2C16 7 9 12 4 20Z"
    gores = [ellipse(0, 2, 11, 20, stripe), ellipse(0, 2, 4.5, 20, colour)]
    dusk = linear((0.45, "#2a2560", 0), (1, "#2a2560", 0.35), end=(1, 0))
    return place(
        x,
        y,
        stroke("M-3.5 20-2.5 26M3.5 20 2.5 26", "#6b4a3a", 0.6),
        rect(-3, 25, 6, 4.5, "#8a5a3a", rx=1),
        path(envelope, colour),
        group(gores, clip_path=clip(path(envelope))),
        path(envelope, dusk),
        scale=scale,
    )


def rainbow(x, y, radius, opacity=0.4):
    bands = ["#a98bff", "#62b8ff", "#7fe39a", "#fff08a", "#ffb070", "#ff8090"]
    stops = [(0.86 + 0.02 * i, colour) for i, colour in enumerate(bands)]
    fill = radial((0.83, bands[0], 0), *stops, (0.99, bands[-1], 0))
    return circle(x, y, radius, fill, opacity=opacity)
