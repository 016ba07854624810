"""Painted domes and the Kremlin wall on a snowy evening."""

from tools.art.svg import circle, clip, linear, path, place, polygon, rect, star_points, stroke
from tools.art.themes import land, plants, sky
from tools.art.themes.balls import TWELVE, disc, leather, petals, stamp
from tools.art.themes.buildings import ONION, arches, battlements, block, onion, spire, street_lamp
from tools.art.themes.paint import copies, discs, glow, rounded, scatter, shade, spread, two_tone

BRICK = "#c9604c"
TRIM = "#fff0e0"
SNOW = "#f2f6ff"


def painted_dome(x, foot, width, colour, stripe, pattern):
    dusk = linear((0.4, "#2a2560", 0), (1, "#2a2560", 0.4), end=(1, 0))
    paint = stroke(pattern, stripe, 2, clip_path=clip(path(ONION)))
    return onion(x, foot, width, colour, paint, path(ONION, dusk))


def chapel(x, height, width, *paint):
    gables = spread(x - width * 0.3, x + width * 0.3, 3)
    return [
        block(x, 0, width * 0.56, height, rounded(BRICK)),
        arches([x - width * 0.14, x + width * 0.12], [-height + 13], 2.2, 9, "#ffdf8a"),
        block(x, 0, width * 0.9, height - 20, rounded(BRICK)),
        arches(gables, [-height + 23], width * 0.3, 8, TRIM),
        arches(gables, [-height + 23], width * 0.18, 5.5, "#2f8c78"),
        block(x, -height + 33, width * 0.92, 1.6, TRIM),
        painted_dome(x, -height, width, *paint),
        block(x, -height + 2, width * 0.64, 2.4, "#f2c44c"),
    ]


def cathedral():
    swirl = "".join(f"M{x} 1Q{x + 15}-9 0-24" for x in range(-23, 10, 6))
    zigzag = "".join(f"M-12 {y}" + "l2-2 2 2" * 6 for y in (-2, -7, -12, -17))
    ribs = "M-4 0Q-14-10 0-23M0 0V-23M4 0Q14-10 0-23"
    return [
        block(0, 0, 26, 88, rounded(BRICK)),
        path("M-13-88-3-132H3L13-88Z", rounded("#ecd2a8")),
        stroke("M-8-90-2-131M0-90V-131M8-90 2-131", "#2f8c78", 1.1),
        arches([-9, 0, 9], [-84], 8.6, 9, TRIM),
        arches([-9, 0, 9], [-84], 5, 6, BRICK),
        onion(0, -131, 13, "#f7c83c"),
        chapel(-25, 74, 28, "#2fa060", "#ffd84a", swirl),
        chapel(26, 72, 28, "#fff", "#2f74d9", swirl),
        chapel(-51, 50, 27, "#e2503f", "#fff", zigzag),
        chapel(52, 50, 27, "#f7b82f", "#2f9468", ribs),
        chapel(0, 44, 23, "#2f9c8c", "#f7d87a", zigzag),
        block(0, 0, 136, 19, two_tone(shade(BRICK, 0.08), at=0.88)),
        arches(spread(-58, 58, 9), [-2], 9, 14, TRIM),
        arches(spread(-58, 58, 9), [-2], 6, 12, "#ffc860"),
        rect(-71, -22, 142, 4, SNOW, rx=2),
    ]


def kremlin():
    brick = "#a8586c"
    tower = [
        block(0, 0, 26, 48, two_tone(brick)),
        block(0, -48, 17, 20, two_tone(brick)),
        spire(0, -68, 17, 34, "#3f8484"),
        [spire(x, -48, 4, 12, TRIM) for x in (-11, 11)],
        [block(0, y, width, 2, SNOW) for y, width in ((-47, 28), (-67, 19))],
        circle(-1, -58, 5, "#2c3060", stroke="#f7d060", stroke_width=1.2),
        stroke("M-1-61V-58H2", "#f7d060", 0.8),
        arches([-1], [0], 9, 18, "#ffc860"),
        polygon(star_points(0, -105, 4.4, 1.8), "#ffd860"),
    ]
    return [
        rect(-100, -24, 250, 24, linear(brick, shade(brick))),
        battlements(-100, 150, -25.4, SNOW, 4),
        battlements(-100, 150, -24, brick, 4),
        copies(tower, [(0, 0, 1), (-100, 0, 0.55)]),
    ]


def background():
    flakes = [(x, y, 0.6 + i % 3 * 0.35) for i, (x, y) in enumerate(scatter(0, 0, 568, 270, 90, 3))]
    return [
        sky.gradient("#26388c", "#4c68c0", (0.68, "#9c9cdc"), (0.88, "#ecbcd4"), "#ffe0cc"),
        glow(150, 200, 170, "#ffe2c8", 0.5),
        sky.clouds([(470, 76, 1.1), (300, 50, 0.6)], "#b8bcec", "#7c88d2", 0.6),
        land.Ridge(236, 240, 244, 240, 232).firs("#a8a8d9", "#d2c4e2", 15),
        place(430, 258, kremlin(), scale=1.05),
        land.Ridge(256, 254, 257, 256, 254).fill("#e6e6fa", "#b4bce8"),
        place(148, 264, cathedral(), scale=1.15),
        land.Ridge(262, 264, 264, 270, 266, 260).fill("#f6f6ff", "#a8b4e6"),
        copies(plants.fir("#24646c", SNOW), [(22, 276, 1.7), (52, 276, 1.05), (262, 270, 0.7)]),
        copies(plants.fir("#1c505c"), [(520, 276, 1.6), (552, 278, 2.2)]),
        copies(street_lamp("#2c3060"), [(296, 274, 0.8), (474, 274, 0.8)]),
        path(discs(flakes), "#fff", opacity=0.65),
    ]


def ground(strip):
    return [strip.masonry("#74486a", 22, 9, 2), strip.snow("#f2f4ff")]


def ball():
    return leather(
        "#20202e",
        stamp(TWELVE, petals(5, 3, 29, 13, twist=45), "#f9c22e"),
        stamp(TWELVE, disc(5.5), "#fff4dc"),
    )
