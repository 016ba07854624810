"""The Colosseum and the leaning tower among Tuscan hills, on a golden morning."""

import math

from tools.art.svg import clip, group, path, place, stroke
from tools.art.themes import land, plants, sky
from tools.art.themes.balls import TWELVE, leather, regular, seams, stamp, star
from tools.art.themes.buildings import arches, block, cottage, panes
from tools.art.themes.paint import copies, rounded, spread, strew

STONE = "#f3d3a0"


def colosseum():
    outer = "M-88 0V-78Q-50-90 8-88L14-76 20-74 24-58 33-55 38-42Q70-41 88-37V0Z"
    storeys = []
    for foot, last in ((-2, 82), (-23, 82), (-45, 10)):
        for angle in range(-72, 73, 9):
            x, turn = 88 * math.sin(math.radians(angle)), math.cos(math.radians(angle))
            if x < last:
                y = round(foot - turn * -foot / 9, 1)
                storeys.append(arches([x], [y], 8.6 * turn, 13.5, "#8a5546"))
                storeys.append(arches([x + turn * 1.4], [y], 5.6 * turn, 11.5, "#5e3a40"))
    cornices = "M-88-18Q0-26 88-18M-88-38Q0-52 88-38M-88-60Q0-77 88-60M-88-77Q-50-89 8-87"
    details = [
        stroke(cornices, "#b9845c", 2, transform="translate(0 1.5)"),
        stroke(cornices, "#fff0cc", 1.8),
        [panes([x], [-78 - (x + 80) / 22], 3, 4.5, "#8a5546") for x in (-72, -52, -28, -2)],
    ]
    return [
        path("M0 0V-66Q50-68 70-62L73-54 82-52V0Z", "#c48f68"),
        arches(spread(32, 66, 4), [-47], 5.5, 11, "#80504a"),
        path(outer, rounded(STONE, "#c8956c")),
        storeys,
        group(details, clip_path=clip(path(outer))),
    ]


def leaning_tower():
    marble = "#fbf2e0"
    feet = range(-16, -72, -11)
    return [
        block(0, -80, 15, 12, rounded(marble)),
        block(0, 6, 22, 88, rounded(marble)),
        arches(spread(-8, 8, 5), feet, 2.6, 7.5, "#a08c90"),
        arches([-4, 0, 4], [-83], 2.4, 6.5, "#a08c90"),
        [block(0, foot + 2, 25, 1.8, rounded(marble)) for foot in (*feet, -82)],
        arches([0], [0], 5, 10, "#8a6c68"),
    ]


def background():
    far = land.Ridge(208, 196, 214, 222, 204, 212, 192)
    middle = land.Ridge(228, 236, 240, 226, 232, 238, 220)
    near = land.Ridge(256, 254, 258, 256, 246, 244, 250)
    return [
        sky.gradient("#3585cf", "#7dbce6", (0.72, "#cfe3e0"), (1, "#ffeab8"), horizon=225),
        sky.sun(20, 170, 14),
        sky.clouds([(420, 66, 1), (520, 120, 0.6), (255, 52, 0.5)], "#fffaf0", "#e3dcdc"),
        far.fill("#a5bfc0", "#d5dcb8"),
        strew(plants.cypress("#8aaba6"), far.points(270, 560, 12), 0.16, 0.26),
        middle.fill("#c9cf70", "#e8d584"),
        middle.furrows("#a2b85e", (330, 200), 7),
        place(304, 229, cottage("#fbe2ae", "#d0704a"), scale=0.48),
        strew(plants.cypress("#4c8560"), middle.points(322, 392, 6), 0.3, 0.45),
        place(438, 248, leaning_tower(), rotate=6, scale=1.05),
        near.fill("#93bd50", "#5c9a44", "#c0d970"),
        copies(plants.parasol("#3f8448", "#7a4e3a"), [(30, 262, 1.6), (535, 262, -1.45)]),
        place(150, 264, colosseum(), scale=1.12),
        copies(plants.cypress("#35754a"), [(258, 270, 1), (272, 272, 0.75), (478, 268, 1.1)]),
        copies(plants.bush("#4a9044"), [(48, 274, 1.1), (228, 276, 0.8), (410, 262, 0.6)]),
        copies(plants.bush("#38783f"), [(522, 276, 1.4), (560, 272, 1.6)]),
    ]


def ground(strip):
    poppy = plants.flower("#f0523c", "#40282c")
    return [strip.masonry("#b9825a", 24, 8), strip.turf("#6cb843"), strip.strew(poppy, 9, 7, 15)]


def ball():
    return leather(
        "#fff",
        seams("#9cb0d2"),
        stamp(TWELVE, regular(5, 23), "#1565d8", "#16a05a"),
        stamp(TWELVE, star(5, 14, 6), "#fff"),
    )
