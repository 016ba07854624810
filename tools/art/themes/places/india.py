"""The Taj Mahal in a saffron dawn, mirrored in its pool."""

from tools.art.svg import circle, linear, path, place, rect, shared, stroke
from tools.art.themes import animals, land, plants, sky
from tools.art.themes.balls import FRONT, disc, leather, petals, stamp, star
from tools.art.themes.buildings import arches, block, onion
from tools.art.themes.paint import copies, rounded, spread, tint, two_tone

MARBLE = "#fff4ec"
SHADOW = "#d2a8c0"
RECESS = "#b484a8"


def kiosk():
    return [
        block(0, 0, 15, 10, MARBLE),
        arches([-4.6, 0, 4.6], [0], 3, 8, RECESS),
        onion(0, -10, 17, MARBLE, dark=SHADOW),
        block(0, -9, 20, 1.6, MARBLE),
    ]


def minaret():
    return [
        path("M-4.6 0-3-76H3L4.6 0Z", rounded(MARBLE, SHADOW)),
        [block(0, y, 11.5 + y / 40, 2.2, rounded(MARBLE, RECESS)) for y in (-25, -50, -75)],
        place(0, -77, kiosk(), scale=0.5),
    ]


def mausoleum():
    niches = [-42, -27, 27, 42]
    return [
        block(0, -56, 36, 16, rounded(MARBLE, SHADOW)),
        onion(0, -69, 56, MARBLE, dark=SHADOW),
        block(0, -68, 35, 2, "#ecc890"),
        copies(kiosk(), [(-33, -54, 1.05), (33, -54, 1.05)]),
        block(0, -8, 100, 46, two_tone("#fbe6e2", SHADOW, 0.86)),
        block(0, -8, 38, 55, MARBLE),
        rect(-15, -58, 30, 50, "none", stroke="#ecc890", stroke_width=1),
        arches([0], [-8], 23, 42, linear(RECESS, SHADOW), pointed=True),
        arches([0], [-8], 9, 16, "#7a5484", pointed=True),
        arches(niches, [-11, -33], 9, 16, linear(RECESS, "#c49ab8"), pointed=True),
        stroke("M-19-54V-69M19-54V-69M-50-50V-61M50-50V-61", MARBLE, 1.4),
        copies(minaret(), [(-82, -8, 1.05), (82, -8, 1.05)]),
        block(0, 0, 182, 9, linear(MARBLE, "#ecccd2")),
        arches(spread(-84, 84, 22), [-1], 3.6, 6, SHADOW),
    ]


def pavilion():
    stone = "#d9806c"
    return [
        onion(0, -30, 26, "#fbe0d8", dark=SHADOW),
        [onion(x, -24, 15, "#fbe0d8", dark=SHADOW) for x in (-27, 27)],
        block(0, 0, 78, 25, two_tone(stone, at=0.9)),
        block(0, 0, 26, 32, tint(stone, 0.15)),
        arches([0], [0], 15, 24, "#8a4868", pointed=True),
        arches([-31, -20, 20, 31], [-3], 7, 15, "#8a4868", pointed=True),
    ]


def background():
    taj = shared(place(158, 248, mausoleum(), scale=1.12))
    caparison = path("M-15-29Q-6-33 3-31L2-16H-14Z", "#2fa8b0", stroke="#ffd24a", stroke_width=1.2)
    return [
        sky.gradient("#7a4cb0", (0.32, "#c46cb0"), (0.64, "#f79aa0"), (0.86, "#ffc890"), "#ffe6a8"),
        sky.rays(338, 206, "#fff0c8", 0.2, 210),
        sky.sun(338, 206, 22),
        sky.streaks([(440, 78, 1.2), (290, 44, -0.7), (30, 128, 0.8)], "#ffdcd0"),
        land.Ridge(228, 232, 236, 234, 228, 222).woods("#dc9ca4", "#f2bc9c", 9),
        place(436, 246, pavilion(), scale=0.95),
        land.Ridge(242, 244, 246, 245, 247, 238).woods("#7f9c78", "#5f8c68", 5),
        taj,
        land.water(249, "#fbc8b0", "#6fa8d0"),
        land.reflection(taj, 249, 0.5, 0.3),
        land.glitter(338, 249, 270, "#fff6d0"),
        land.ripples(249, 272, count=24),
        land.Ridge(262, 272, 274, 273, 268, 260).fill("#5fa060", "#3f8058"),
        copies(plants.cypress("#2f7a58"), [(22, 272, 1.3), (44, 274, 0.9), (272, 276, 0.8)]),
        place(402, 273, animals.elephant("#8a7ca4"), caparison, scale=0.9, flip=True),
        copies(plants.palm("#2f7a58", "#7a4c54"), [(556, 278, -1.45), (506, 276, 1)]),
        copies(plants.bush("#2f7050", "#ffa826"), [(534, 274, 1.5), (8, 278, 1), (470, 278, 0.8)]),
        sky.birds(290, 140, "#8a4880", 0.7),
    ]


def ground(strip):
    inlay = [
        arches([0], [8], 15, 16, "#f6dcc8", pointed=True),
        place(0, 7, plants.flower("#e2608a", stem="#2f8a68")),
    ]
    marigold = circle(0, 0, 1.4, "#ffa020")
    wall = strip.frieze("#b0523f", inlay, 22, "#f2c060")
    return [wall, strip.paving("#fbe8dc", step=34), strip.strew(marigold, 20, 3, 9)]


def ball():
    return leather(
        "#0f9a8c",
        stamp(FRONT, petals(12, 28, 86, 20, 15), "#ffb020"),
        stamp(FRONT, petals(12, 12, 56, 15), "#fff6e2"),
        stamp(FRONT, disc(21), "#23308c"),
        stamp(FRONT, star(12, 18, 7), "#ffb020"),
    )
