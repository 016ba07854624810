"""A longship in a fjord under the midnight sun."""

from tools.art.svg import circle, clip, linear, mix, path, place, shared, stroke
from tools.art.themes import land, plants, sky
from tools.art.themes.balls import EIGHT, SIX, around, leather, regular, stamp
from tools.art.themes.buildings import cottage
from tools.art.themes.paint import copies, glow

FJORD = 234
CLIFF = "M0 0V-138L26-146 58-140 74-122 104-116 122-84 142-70 160-30 190 0Z"


def cliff(colour, snow):
    facets = (
        "M58-140 74-122 104-116 122-84 142-70 160-30 190 0H118L108-52 84-78 78-108Z"
        "M26-120 40-70 28-20 24-74Z"
    )
    cap = (
        "M0-138 26-146 58-140 74-122 104-116 110-105 92-110 80-104 66-118 52-112 38-128"
        "L18-118 0-126Z"
    )
    return [
        path(CLIFF, linear(colour, mix(colour, "#2f9470", 0.6))),
        path(cap, snow),
        path(facets, "#1c2860", opacity=0.22),
    ]


def waterfall():
    stream = "M-2-18Q5 20 3 96H15Q11 20 1-18Z"
    return [
        path(stream, linear("#fff4f4", "#b4e6f2"), opacity=0.9),
        stroke("M4 14 6 44M9 50 11 84M6 60V88", "#8fc4e2", 0.8),
        glow(9, 96, 22, "#fff", 0.9, 0.45),
    ]


def longship():
    wood = "#6a4030"
    sail = "M-22-54H22Q30-36 23-18 0-22-21-18-15-36-22-54Z"
    stripes = "".join(f"M{x}-56q8 20 1 40" for x in (-18, -2, 14))
    shields = [
        circle(x, -8, 3.2, ("#f7c83c", "#3f84d2")[i % 2], stroke=wood, stroke_width=0.6)
        for i, x in enumerate(range(-24, 25, 8))
    ]
    return [
        stroke("M0-8V-62M-24-54H24", wood, 1.6),
        path(sail, "#fff4dc"),
        stroke(stripes, "#d2483c", 8, clip_path=clip(path(sail))),
        path(
            "M-42-24Q-38-9-26-9H26Q38-9 39-28L38-35 43-33 50-30 49-27 44-27"
            "Q46 2 24 2H-24Q-44 0-42-24Z",
            wood,
        ),
        stroke(
            "M-42-22Q-44-32-38-31-35-29-38-27M-14-4-19 5M-2-4-7 5M10-4 5 5M22-4 17 5", wood, 1.4
        ),
        shields,
    ]


def background():
    walls = shared(
        copies(cliff("#b4a8cc", "#fbe6e6"), [(190, FJORD, 0.52), (470, FJORD, -0.56)]),
        land.mist(170, FJORD, "#fbd8c0", 0.55),
        copies(cliff("#8488b8", "#fbeaee"), [(96, FJORD, 0.78), (540, FJORD, -0.76)]),
        land.mist(180, FJORD, "#e2ccd0", 0.45),
        copies(cliff("#4c68a8", "#fff4f4"), [(0, FJORD + 2, 1.02), (600, FJORD + 2, -0.8)]),
    )
    ship = shared(place(248, 260, longship(), scale=1.05))
    return [
        sky.gradient("#2c5098", "#6488c4", (0.62, "#c4b4d2"), (0.84, "#fbc8b4"), "#ffe8b0"),
        sky.sun(330, 172, 16, halo="#ffe2a8"),
        sky.streaks([(400, 70, 1.3), (260, 116, -0.8), (470, 112, 0.6)], "#ffdcd2"),
        walls,
        land.water(FJORD, "#c4ccd2", "#1470a8"),
        land.reflection(walls, FJORD, 0.25, 0.3),
        land.glitter(328, FJORD, 272, "#fff4c8"),
        land.ripples(FJORD, 274, count=28),
        place(62, 138, waterfall()),
        land.reflection(ship, 262, 0.3, 0.3),
        ship,
        land.Ridge(252, 260, 282, 290, 284, 262, 250).fill("#6cac58", "#3c7c50", "#a5cc70"),
        copies(
            plants.fir("#1f5c58"), [(12, 262, 1.5), (38, 262, 1), (526, 266, 1.5), (556, 266, 2)]
        ),
        copies(cottage("#c43f38", "#4c8c4c", "#ffdf8a"), [(84, 270, 0.85), (478, 268, -0.95)]),
        copies(cottage("#f2b83c", "#4c5470", "#ffdf8a"), [(430, 276, -0.7)]),
        sky.birds(392, 132, "#fff", 0.7),
    ]


def ground(strip):
    rune = stroke(
        "M-8-4V4M-8-4-4-2-8 0-4 4M0-4V4M0-1 3-4M0-1-3-4M7-4V4M7-2 10 0 7 2", "#a5b8d2", 0.8
    )
    return [
        strip.soil("#505c78"),
        copies(rune, [(x, 56, 1) for x in (210, 350, 490)]),
        strip.turf("#4c9c58"),
        strip.strew(plants.flower("#c490f0"), 10, 8, 15),
    ]


def ball():
    point = [(0, 0), (0, -20), (13, -33), (13, -13)]
    rose = around(4, point) + around(4, [(-x * 0.9 - 1.5, y) for x, y in point])
    return leather("#1670b8", stamp(SIX, rose, "#ffd83c"), stamp(EIGHT, regular(3, 11), "#fff"))
