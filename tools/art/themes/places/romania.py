"""A castle on its crag in the Carpathians, against the full moon."""

from tools.art.svg import linear, path, place, stroke
from tools.art.themes import land, plants, sky
from tools.art.themes.balls import TWELVE, TWENTY, disc, leather, stamp, symmetric
from tools.art.themes.buildings import arches, block, cottage, dome, panes, pennant, spire
from tools.art.themes.paint import (
    copies,
    discs,
    glow,
    halves,
    rounded,
    scatter,
    shade,
    spread,
    strew,
    two_tone,
)

WALL = "#a89cc8"
SHADOW = "#584c8c"
ROOF = "#80305c"
LAMP = "#ffcc58"


def turret(x, foot, width, height, roof):
    top = foot - height
    return [
        block(x, foot, width, height, rounded(WALL, SHADOW)),
        block(x, top + 5, width + 3, 5, rounded(WALL, SHADOW)),
        spire(x, top, width + 7, roof, ROOF),
        arches([x - 1], [top + 16, top + 32], 3.2, 7, LAMP),
    ]


def castle():
    return [
        turret(16, -20, 15, 58, 32),
        pennant(16, -109, ROOF),
        block(-14, 0, 26, 68, two_tone(WALL, SHADOW, 0.75)),
        path("M-30-68-20-88H-10L2-68Z", two_tone(ROOF)),
        arches([-21, -12], [-54], 3.4, 8, LAMP),
        block(8, 4, 66, 40, two_tone(shade(WALL, 0.08), SHADOW, 0.85)),
        path("M-27-36-18-50H34L43-36Z", linear(ROOF, shade(ROOF))),
        panes(spread(-14, 28, 5), [-30], 3.2, 5.5, LAMP, 0.8),
        arches([6], [2], 11, 18, "#3a2c58"),
        turret(-36, 6, 17, 48, 26),
        turret(44, 8, 13, 42, 22),
    ]


def crag():
    return [
        path("M-104 70-76 34-62 26-52 0H56L62 22 78 34 104 70Z", linear("#5c5490", "#343868")),
        path("M24 0H56L62 22 78 34 104 70H44L36 40 40 22ZM-24 2-16 30-30 62-28 28Z", "#2c2c5c"),
        path("M-52 0H-38L-46 28-62 40-70 60-76 34-62 26Z", "#7c74ac"),
    ]


def bat():
    wing = "M0-2 1.5-4.5 2-1.5Q6-7 13-4 10-2 10 1 7-1 6 2 3 1 0 5Z"
    return halves(wing, "#1c1840", "#1c1840")


def haystack():
    return [
        stroke("M0-24V-34", "#3a2c48", 1),
        path("M-12 0Q-14-18 0-27 14-18 12 0Z", rounded("#b8985c", "#5c4c5c")),
        stroke("M-7-3-6-12M0-8V-19M6-2 6-10", "#7c6450", 0.6),
    ]


def background():
    peaks = [(290, 176, 100), (400, 150, 120), (520, 168, 100), (10, 160, 90)]
    meadow = land.Ridge(262, 266, 268, 264, 260, 262)
    return [
        sky.gradient("#1c1040", "#3c2470", (0.68, "#6c4498"), (1, "#c484b0"), horizon=236),
        sky.stars(56),
        sky.full_moon(176, 122, 47, "#d9bcf6"),
        sky.streaks([(236, 150, 1), (440, 76, 1.3), (70, 112, -0.7)], "#a884cc", 0.55),
        [land.mountain(x, top, w, "#7058a4") for x, top, w in peaks],
        land.mist(180, 236, "#c498cc", 0.8),
        land.Ridge(214, 226, 232, 228, 216, 222, 206).firs("#5c5098", "#a884c0", 12),
        place(134, 204, crag(), castle()),
        land.mist(226, 262, "#b498d2", 0.6),
        land.Ridge(240, 256, 254, 254, 248, 240, 232).firs("#2c3868", "#3c487c", 17),
        meadow.fill("#3f6c74", "#28485c", "#6c94a0"),
        place(
            440, 267, glow(0, -10, 50, LAMP, 0.3), cottage("#b4a8c8", "#54345c", LAMP, "#d2c8dc")
        ),
        copies(haystack(), [(340, 272, 0.95), (368, 270, 0.7)]),
        copies(
            plants.fir("#1c3c50"), [(16, 280, 2), (48, 280, 1.3), (520, 278, 1.6), (554, 280, 2.3)]
        ),
        copies(bat(), [(200, 96, 0.8), (232, 78, 0.6), (250, 104, 0.45), (84, 96, 0.5)]),
        strew(glow(0, 0, 4, "#e6ff8a", 1), scatter(60, 246, 500, 272, 14)),
    ]


def ground(strip):
    toadstool = [
        block(0, 0, 2, 4, "#ece2d2"),
        dome(0, -3.5, 8, "#e6803c"),
        path(discs([(-1.6, -5.2, 0.7), (1.4, -5.8, 0.7)]), "#fff"),
    ]
    return [strip.soil("#483858"), strip.turf("#3f8c70"), strip.strew(toadstool, 7, 7, 14)]


def ball():
    wings = symmetric(
        *[(0, -5), (3, -10), (4, -4), (8, -5), (13, -12), (21, -9), (27, 0), (20, -2), (17, 5)],
        *[(13, 2), (9, 8), (5, 5), (0, 13)],
    )
    return leather("#e6dcff", stamp(TWELVE, wings, "#3a1c84"), stamp(TWENTY, disc(4), "#f7b01c"))
