"""A lamplit palace among the dunes, under a crescent moon."""

from tools.art.svg import linear, path, place, polygon, star_points
from tools.art.themes import animals, land, plants, sky
from tools.art.themes.balls import TWELVE, leather, stamp, star
from tools.art.themes.buildings import arches, battlements, block, onion, panes, skyline
from tools.art.themes.paint import copies, glow, rounded, spread, two_tone

WALL = "#f2d8b8"
SHADOW = "#9c84b0"
LAMP = "#ffc850"


def minaret():
    return [
        block(0, 0, 9, 84, rounded(WALL, SHADOW)),
        block(0, -84, 6.5, 16, rounded(WALL, SHADOW)),
        [path(f"M-8 {y}h16v3l-3.5 4h-9l-3.5-4z", rounded(WALL, SHADOW)) for y in (-86, -58)],
        arches([0], [-89, -66, -36], 2.6, 7, LAMP),
        onion(0, -100, 11, "#f7c040"),
    ]


def palace():
    return [
        glow(0, -30, 130, "#ffb060", 0.4, 0.7),
        copies(minaret(), [(-76, 0, 1), (76, 0, 1)]),
        block(0, -40, 38, 22, rounded(WALL, SHADOW)),
        arches(spread(-13, 13, 5), [-52], 3, 7, LAMP),
        onion(0, -62, 52, "#f7c040", dark="#b8683c"),
        [block(x, -30, 19, 12, rounded(WALL, SHADOW)) for x in (-46, 46)],
        [onion(x, -42, 27, "#2fc0bc") for x in (-46, 46)],
        block(0, 0, 144, 32, linear("#c9acb4", WALL)),
        battlements(-72, 72, -32, "#c9acb4"),
        block(0, 0, 42, 48, two_tone(WALL, SHADOW, 0.92)),
        arches([-1], [0], 29, 41, "#2a94a8", pointed=True),
        arches([-1], [0], 21, 34, linear("#ff9c3c", "#fff0b0"), pointed=True),
        arches([-61, -47, -33, 33, 47, 61], [-4], 8.5, 19, linear("#e6803c", LAMP), pointed=True),
    ]


def needle_city():
    steps = [(22, 26), (16, 52), (11, 76), (6.5, 96), (3, 112), (1, 132)]
    return [
        skyline(-70, 60, 30, 40, 70, "#4c54a4", "#b4c8f6", 3, 0.3),
        [block(0, 0, width, height, two_tone("#7c8cd2", at=0.5)) for width, height in steps],
        panes([0], range(-92, -4, 6), 2, 1.6, "#e6f0ff"),
    ]


def background():
    caravan = [(318, 240.5, 0.6), (348, 237, 0.6), (378, 241, 0.6)]
    return [
        sky.gradient("#0a1448", "#14307c", (0.7, "#2c62ac"), (1, "#7cb4cc"), horizon=236),
        sky.stars(100, 180),
        sky.crescent(352, 68, 1.45),
        place(462, 244, needle_city(), scale=0.92),
        land.mist(196, 250, "#7cacd0", 0.75),
        land.dune(40, 208, 190, "#9c8cbc", "#5c5ca0"),
        land.dune(262, 220, 170, "#a894bc", "#6460a4"),
        land.dune(450, 238, 150, "#9c8cbc", "#5c5ca0"),
        land.dune(540, 218, 170, "#a894bc", "#6460a4"),
        land.dune(352, 236, 190, "#dcac98", "#846498"),
        copies(animals.camel("#2c2458", "#e6803c"), caravan),
        place(146, 258, palace(), scale=1.05),
        land.Ridge(252, 256, 258, 270, 274, 262, 250).fill("#e6b088", "#9c6c84", "#fbd2a0"),
        copies(
            plants.palm("#1c6468", "#54385c"), [(16, 276, 1.15), (246, 270, 0.7), (552, 278, -1.4)]
        ),
        copies(plants.agave("#1c5864"), [(40, 278, 0.9), (526, 276, 1.2)]),
    ]


def ground(strip):
    tile = [
        polygon(star_points(0, 0, 9, 6.8, 8), "#1f9ca8", stroke="#f2c05c", stroke_width=0.9),
        polygon(star_points(0, 0, 4, 2, 8), "#fbecc8"),
    ]
    return [strip.frieze("#2c2c74", tile, 19, "#f2c05c"), strip.sand("#ecbc88")]


def ball():
    return leather(
        "#fff8e2",
        stamp(TWELVE, star(10, 31, 21), "#dca424"),
        stamp(TWELVE, star(10, 24, 16), "#0c8458"),
        stamp(TWELVE, star(5, 10, 5), "#fff8e2"),
    )
