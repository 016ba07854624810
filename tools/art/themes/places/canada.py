"""The Rockies over a turquoise lake, with maples in autumn."""

from tools.art.svg import circle, path, place, polygon, shared, stroke
from tools.art.themes import animals, land, plants, sky
from tools.art.themes.balls import EIGHT, SIX, disc, leather, stamp, symmetric
from tools.art.themes.buildings import cottage
from tools.art.themes.paint import copies

LAKE = 236
MAPLE_LEAF = [(0, -30), (6, -19), (11, -21), (9, -6), (17, -13), (19, -8), (28, -9), (24, 1)]
MAPLE_LEAF += [(28, 4), (14, 14), (15, 19), (2, 17), (2, 29)]


def canoe():
    return [
        stroke("M0-3V-10", "#2c4c7c", 4),
        circle(0, -14, 2.2, "#f2c098"),
        path("M-20-6Q0-1 20-6 18 1 10 1H-10Q-18 1-20-6Z", "#e2583c"),
        stroke("M4-11-5 3", "#7a5238", 0.9),
    ]


def background():
    far = [(20, 140, 100), (268, 158, 95), (350, 172, 80), (545, 132, 110)]
    near = [(205, 138, 95), (118, 88, 135), (448, 126, 115)]
    range_ = shared(
        [land.mountain(x, top, w, "#9cb4dc", LAKE, 0.4, "#eef6ff") for x, top, w in far],
        land.mist(170, LAKE, "#d9ecf4", 0.7),
        [land.mountain(x, top, w, "#7c8cb8", LAKE, 0.42) for x, top, w in near],
        land.mist(180, LAKE, "#c4e2ea", 0.7),
        land.Ridge(208, 220, 230, 234, 230, 220, 204).firs("#4c8f8c", "#3f7f7c", 11),
    )
    shore = land.Ridge(250, 258, 274, 280, 276, 260, 250)
    return [
        sky.gradient("#2668bc", "#5ca4e0", (0.75, "#b8e0f2"), (1, "#f0f8f0"), horizon=220),
        sky.clouds([(330, 64, 0.8), (490, 88, 0.9), (214, 112, 0.45)]),
        range_,
        land.water(LAKE, "#5fdcd4", "#149cb8"),
        land.reflection(range_, LAKE, 0.28, 0.28),
        land.ripples(LAKE, 274),
        place(300, 256, canoe(), scale=0.8),
        shore.fill("#a5b04c", "#6a8438", "#d9cc8c"),
        copies(
            plants.fir("#1f6c58"), [(16, 258, 2), (48, 258, 1.4), (520, 262, 1.7), (556, 262, 2.3)]
        ),
        place(470, 268, cottage("#b0703f", "#3f6a5c", "#ffdf8a", "#ecd2a8"), scale=0.9),
        copies(plants.tree("#f58a26"), [(78, 270, 1.1)]),
        copies(plants.tree("#e2502f"), [(34, 280, 1.2)]),
        copies(plants.tree("#f7b82f"), [(424, 276, -0.7)]),
        place(146, 270, animals.moose("#5a3a30", "#f0dcb0"), scale=0.95),
        copies(land.boulder("#8f94a8"), [(196, 277, 0.8), (388, 277, -0.6)]),
    ]


def ground(strip):
    outline = symmetric(*MAPLE_LEAF)[0]
    leaves = [
        strip.strew(place(0, 0, polygon(outline, colour), scale=0.13, rotate=turn), 9, 3, 14)
        for colour, turn in (("#e2502f", 50), ("#ffb62f", -70))
    ]
    return [strip.soil("#6a4a38"), strip.turf("#82ac3c"), leaves]


def ball():
    leaf = symmetric(*((x * 1.15, y * 1.15) for x, y in MAPLE_LEAF))
    return leather("#fffaf0", stamp(SIX, leaf, "#f5961e"), stamp(EIGHT, disc(9), "#1a7050"))
