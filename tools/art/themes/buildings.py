"""Pieces of architecture. Most are placed by the middle of their foot."""

from random import Random

from tools.art.svg import linear, number, path, place, polygon, rect, stroke
from tools.art.themes.paint import glow, repeated, rounded, shade, spread, tint, two_tone


def block(x, foot, width, height, fill):
    return rect(x - width / 2, foot - height, width, height, fill)


def spire(x, foot, width, height, colour):
    points = [(x - width / 2, foot), (x, foot - height), (x + width / 2, foot)]
    return polygon(points, two_tone(colour, at=0.5))


def arches(xs, feet, width, height, fill, pointed=False):
    """An arched opening at each x on each storey."""
    w, half, side = number(width), number(width / 2), number(height - width * 0.6)
    rise, shoulder = number(width * 0.7), number(width * 0.42)
    peak = f"q0-{shoulder} {half}-{rise}q{half} {number(width * 0.28)} {half} {rise}"
    top = peak if pointed else f"a{half} {half} 0 0 1 {w} 0"
    corners = [(x - width / 2, foot) for foot in feet for x in xs]
    return path(repeated(f"v-{side}{top}v{side}z", corners), fill)


def panes(xs, tops, width, height, fill, share=1):
    """A grid of windows, of which only a `share` is drawn."""
    random = Random(round(sum(xs) + sum(tops)))
    corners = [(x - width / 2, top) for top in tops for x in xs if random.random() < share]
    return corners and path(repeated(f"h{width}v{height}h-{width}z", corners), fill)


def dome(x, foot, width, fill):
    half = width / 2
    return path(f"M{x - half:g} {foot}a{half:g} {half:g} 0 0 1 {width} 0z", fill)


ONION = "M-6 0C-12-4-12-12-6-16Q-1-19 0-24 1-19 6-16C12-12 12-4 6 0Z"


def onion(x, foot, width, colour, *pattern, dark=None):
    finial = stroke("M0-23V-29M0-26.5h.01", "#e8b84a", 0.9)
    return place(x, foot, finial, path(ONION, rounded(colour, dark)), pattern, scale=width / 21)


def cupola(x, foot, width, wall, roof):
    """A domed hall on the skyline."""
    drum = foot - width * 1.3
    return [
        spire(x, drum - width * 0.45, 3, 12, roof),
        dome(x, drum, width, rounded(roof)),
        block(x, foot, width, width * 1.3, two_tone(wall, shade(wall, 0.12))),
        arches(spread(x - width / 3, x + width / 3, 4), [drum + 10], 2.4, 7, shade(wall, 0.2)),
    ]


def battlements(left, right, top, fill, size=3):
    corners = [
        (x, top + 0.3) for x in spread(left, right - size, round((right - left) / size / 1.8))
    ]
    return path(repeated(f"v-{size}h{size}v{size}z", corners), fill)


def colonnade(xs, foot, width, height, colour):
    shafts = [block(x, foot, width, height, rounded(colour)) for x in xs]
    return [shafts, panes(xs, [foot - height, foot - 2], width + 2, 2, tint(colour))]


def pennant(x, y, colour, pole="#5a4a52"):
    return [stroke(f"M{x} {y}v-11", pole, 0.7), path(f"M{x} {y - 11}q4-1 9 2.5-5 0-9 2.5z", colour)]


def cottage(wall, roof, window="#5b86b0", trim="#fff"):
    """A gabled house about 50 wide, seen from a corner."""
    return [
        rect(2, -18, 26, 18, shade(wall)),
        path("M-22 0V-18L-10-31 2-18V0Z", wall),
        rect(12, -36, 4, 8, shade(wall, 0.35)),
        path("M-10-32H19L31-17H3Z", linear(roof, shade(roof, 0.18))),
        stroke("M-23.5-17-10-31.5 3-17", trim, 1.6),
        panes([-16, 9, 20], [-14], 6.6, 7.6, trim),
        panes([-16, 9, 20], [-13.2], 5, 6, window),
        panes([-10], [-24], 4, 4, window),
        arches([-5], [0], 6, 13, shade(roof, 0.2)),
    ]


def skyline(left, right, foot, low, high, colour, window=None, seed=0, share=0.55):
    """A row of tower blocks."""
    random = Random(seed)
    towers, x = [], left
    while x < right:
        width, height = random.randint(13, 23), random.randint(low, high)
        middle, top = x + width / 2, foot - height
        towers.append(block(middle, top + 1, width * random.choice((0.3, 0.6, 0.75)), 5, colour))
        towers.append(
            block(middle, foot, width, height, two_tone(colour, shade(colour, 0.13), 0.7))
        )
        if window:
            columns = spread(x + 3.5, x + width - 3.5, width // 5)
            towers.append(panes(columns, range(top + 4, foot - 3, 6), 2, 2.8, window, share))
        x += width + random.randint(-2, 2)
    return towers


def street_lamp(iron, light="#fff0b8"):
    return [
        glow(0, -41, 20, light, 0.6),
        path("M-3 0-1.5-8-.8-36H.8L1.5-8 3 0ZM-4.5-45 0-50 4.5-45ZM-3-37H3V-35.5H-3Z", iron),
        path("M-2.3-37-3.6-45H3.6L2.3-37Z", light),
    ]


def fence(left, right, foot, colour):
    pickets = repeated("v-11l1.8-2.5 1.8 2.5v11z", [(x, foot) for x in range(left, right, 7)])
    rails = stroke(f"M{left} {foot - 4}H{right}m0-5H{left}", shade(colour), 1.4)
    return [rails, path(pickets, colour)]


def sailing_boat(hull, sail="#fff"):
    return [
        path("M0-5V-28Q9-17 12-5Z", sail),
        path("M-1.5-5V-24Q-7-15-11-5Z", shade(sail, 0.12)),
        path("M-13-3.5H14L10 1H-9Z", hull),
        stroke("M-17 1.5H18", "#fff", 0.8, opacity=0.6),
    ]
