"""The basilica's spires, windmills and sunflowers in the heat of noon."""

from tools.art.svg import circle, path, place, polygon, rect, shared, star_points, straight, stroke
from tools.art.themes import land, plants, sky
from tools.art.themes.balls import EIGHT, SIX, disc, leather, stamp, star
from tools.art.themes.buildings import arches, block, panes, spire
from tools.art.themes.paint import copies, rounded, scatter, strew, two_tone

STONE = "#e2ac6c"


def belfry(stone=STONE):
    return [
        path("M-9 0V-50Q-8-96-1.5-124H1.5Q8-96 9-50V0Z", rounded(stone, "#9c6650")),
        panes([-4, 0, 4], range(-78, -40, 8), 1.7, 5.5, "#7a4a44"),
        panes([-2, 2], range(-102, -80, 8), 1.4, 5.5, "#7a4a44"),
        stroke("M0-123V-131", "#f6e2b4", 2),
        path(star_shape(0, -134, 4.4, 2.8), "#ffd84a"),
        circle(0, -134, 1.6, "#e2553c"),
    ]


def star_shape(x, y, outer, inner):
    return straight(star_points(x, y, outer, inner, 8))


def basilica():
    fruit = ["#e2553c", "#ffd84a", "#6fb84a", "#ff9a3c"]
    gables = [(-34, 26, 52), (34, 26, 52), (0, 42, 76)]
    return [
        copies(belfry("#c48c5c"), [(0, -6, 1.2), (-46, 0, 0.74), (46, 0, 0.74)]),
        block(0, 0, 136, 34, two_tone("#d39c62", at=0.8)),
        [spire(x, -33, 11, 20, "#d39c62") for x in (-62, -51, 51, 62)],
        [circle(x, -54, 2.2, colour) for x, colour in zip((-62, -51, 51, 62), fruit)],
        arches([-61, -52, 52, 61], [-10], 4, 17, "#7a4a44", pointed=True),
        copies(belfry(), [(-31, 0, 0.94), (31, 0, 0.94), (-12, 0, 1.08), (12, 0, 1.08)]),
        [spire(x, 0, width * 1.25, height, "#f0c688") for x, width, height in gables],
        arches([0], [0], 22, 32, "#b57c52", pointed=True),
        arches([0], [0], 15, 25, "#5e3a40", pointed=True),
        arches([-34, 34], [0], 10, 19, "#5e3a40", pointed=True),
        circle(0, -43, 5.5, "#3f78b8", stroke="#fbe0ac", stroke_width=1.2),
        path(star_shape(0, -43, 5, 1.4), "#fbe0ac"),
    ]


def windmill():
    lattice = stroke("M0-3V-30M0-9H6V-30H0M3-9V-30M0-16H6M0-23H6", "#6a4a44", 0.7)
    sail = shared(rect(0, -30, 6, 21, "#fff4dc", opacity=0.8), lattice)
    return [
        path("M-11 2-9.5-30H9.5L11 2Z", rounded("#fffaf0", "#c4b8cc")),
        spire(0, -30, 23, 13, "#5a5468"),
        arches([-2], [2], 5, 11, "#3f68a8"),
        [place(-3, -31, sail, rotate=angle) for angle in range(35, 360, 90)],
        circle(-3, -31, 1.6, "#4a3438"),
    ]


def sunflower():
    return [
        stroke("M0 6V-12", "#3f8038", 1.2),
        path("M0-2Q-7-2-7-7-1-7 0-2 1-6 7-5 6 0 0-1Z", "#4c9440"),
        polygon(star_points(0, -13, 6, 3.4, 11), "#ffcf26"),
        circle(0, -13, 2.6, "#6e4020"),
    ]


def background():
    hill = land.Ridge(240, 244, 244, 240, 222, 212, 222)
    field = land.Ridge(258, 256, 254, 256, 252, 250)
    return [
        sky.gradient("#1668c4", "#46a0e4", (0.75, "#a8d8ee"), (1, "#fdf0c8"), horizon=235),
        sky.rays(455, 58, opacity=0.16),
        sky.sun(455, 58, 17),
        sky.clouds([(320, 178, 0.55), (30, 150, 0.6)], opacity=0.8),
        land.Ridge(214, 200, 216, 208, 218, 196, 206, 190, 200).fill("#b0b4d4", "#f0dcc0"),
        copies(windmill(), [(345, 232, 0.5), (398, 219, 0.72), (468, 214, 1.1)]),
        hill.fill("#e8bc62", "#d49a4c", "#fbdc8c"),
        strew(plants.tree("#86a060"), hill.points(250, 568, 17, 26), 0.16, 0.26),
        place(140, 258, basilica(), scale=1.08),
        field.fill("#d9bc34", "#5c8c34"),
        strew(sunflower(), field.points(0, 568, 60, 8), 0.35, 0.5),
        copies(plants.tree("#3f8a44", fruit="#ff9a26"), [(34, 272, 1.2), (540, 276, -1.6)]),
        strew(sunflower(), scatter(0, 272, 500, 280, 30), 0.7, 1),
    ]


def ground(strip):
    tile = [
        rect(-9, -9, 18, 18, "#f6ecd4"),
        path(star_shape(0, 0, 8.5, 5), "#2360b0"),
        circle(0, 0, 2.8, "#f2b22c"),
    ]
    return [strip.frieze("#24508f", tile, 20, "#f2b22c"), strip.sand("#eab44e")]


def ball():
    return leather(
        "#ffd21f",
        stamp(SIX, star(8, 36, 24), "#1c3f94"),
        stamp(SIX, star(8, 22, 14), "#fff"),
        stamp(SIX, disc(8), "#f08a1c"),
        stamp(EIGHT, disc(7), "#1c3f94"),
    )
