"""A pagoda and the Great Wall among misty peaks, with plum trees in flower."""

from tools.art.svg import ellipse, linear, path, place, smooth, stroke
from tools.art.themes import land, plants, sky
from tools.art.themes.balls import EIGHT, SIX, disc, leather, petals, stamp
from tools.art.themes.buildings import arches, battlements, block, panes
from tools.art.themes.paint import copies, shade, tint, two_tone

WALL = "#d9c39a"


def karst(colour, fog):
    outline = "M-44 0Q-30-18-27-52-27-72-18-80-14-102 0-101 14-100 17-76 27-68 27-44 30-16 46 0Z"
    flank = "M4-101Q14-98 17-76 27-68 27-44 30-16 46 0H8Q16-30 8-52 12-80 4-101Z"
    return [
        path(outline, linear((0.15, colour), (1, fog))),
        path(flank, linear((0, "#1f4a66", 0.2), (0.9, "#1f4a66", 0))),
    ]


def roof():
    eaves = "M-40-6Q-28-2-17-14H17Q28-2 40-6 37 2 28 2H-28Q-37 2-40-6Z"
    ribs = "M-12-13-18 1M-6-13-9 1M0-13V1M6-13 9 1M12-13 18 1"
    return [
        path(eaves, two_tone("#2a8a80", at=0.7)),
        stroke(ribs, "#1c5f66", 0.6),
        stroke("M-40-6Q-37 2-28 2H28Q37 2 40-6", "#f6c84a", 1.3),
    ]


def pagoda():
    lantern = [stroke("M0-4V6", "#f6c84a", 0.6), ellipse(0, 1, 2.4, 2.8, "#f0553c")]
    storey = [
        block(0, 0, 42, 20, two_tone("#d2493a", at=0.75)),
        panes([-13, 0, 13], [-13], 7, 10, "#ffd98a"),
        stroke("M-13-13V-3M0-13V-3M13-13V-3M-22-4H22", "#8f2c30", 1),
        block(0, -14, 42, 5, "#8f2c30"),
        place(0, -18, roof()),
        copies(lantern, [(-33, -12, 1), (33, -12, 1)]),
    ]
    levels = [(0, -7, 1), (0, -36, 0.87), (0, -61, 0.75), (0, -83, 0.63), (0, -101, 0.52)]
    return [
        block(0, 4, 68, 11, two_tone("#d9d6c8", at=0.8)),
        copies(storey, levels),
        path("M-9-117Q-2-120 0-138 2-120 9-117Z", two_tone("#f6c84a", at=0.5)),
    ]


def great_wall(ridge):
    course = smooth([(x, ridge.at(x) - 2) for x in range(270, 590, 16)])
    merlons = {"stroke_dasharray": "2.6 2", "stroke_linecap": "butt"}
    tower = [
        block(0, 4, 18, 21, two_tone(WALL)),
        battlements(-10, 10, -18, WALL),
        block(0, -16, 20, 2, tint(WALL)),
        arches([-5, 0, 5.5], [-8], 2.6, 5.5, "#5e5058"),
    ]
    return [
        stroke(course, WALL, 3, transform="translate(0 -5)", **merlons),
        stroke(course, shade(WALL, 0.2), 9),
        stroke(course, WALL, 3, transform="translate(0 -3)"),
        copies(tower, [(x, ridge.at(x), s) for x, s in ((322, 0.75), (406, 1.05), (520, 1.15))]),
    ]


def background():
    ridge = land.Ridge(250, 246, 252, 256, 228, 196, 218, 186)
    far_peaks = [
        (30, 236, 1.2),
        (215, 236, -0.95),
        (268, 236, 0.6),
        (360, 230, 0.8),
        (470, 226, -1.15),
    ]
    return [
        sky.gradient("#2f8a9e", "#6dbab8", (0.7, "#c9e2c8"), (1, "#fdeed2"), horizon=230),
        sky.sun(418, 104, 23, "#fff4e0", "#ffd9c0"),
        sky.streaks([(450, 116, 0.9), (280, 62, 1)], "#fff"),
        copies(karst("#8fc0b8", "#e6ecd2"), far_peaks),
        land.mist(190, 238, "#f4f0d8", 1),
        copies(karst("#58a096", "#d5e6cc"), [(70, 256, -1.35), (188, 256, 0.85), (556, 240, 1.2)]),
        ridge.woods("#5aa578", "#5aa578", 5),
        ridge.fill("#4f9c70", "#a5cfa0"),
        great_wall(ridge),
        land.mist(232, 266, "#e9f0d8", 0.7),
        land.Ridge(258, 254, 262, 268, 264, 252, 240).woods("#3c8a62", "#2a6f58", 7),
        place(132, 262, pagoda(), scale=1.15),
        copies(plants.tree("#ffa8c4", "#5e3c44", "#fff"), [(38, 278, 1.5), (214, 278, -0.9)]),
        copies(plants.tree("#f590b4", "#5e3c44", "#fff"), [(486, 278, 0.9)]),
        copies(plants.parasol("#2a7060", "#4c3844"), [(544, 278, -1.75)]),
        sky.birds(300, 150, "#fff", 0.9),
    ]


def ground(strip):
    petal = ellipse(0, 0, 1.8, 1, "#ffc4d8")
    return [strip.masonry("#77848a", 34, 11), strip.turf("#4fae6a"), strip.strew(petal, 34, 2, 14)]


def ball():
    return leather(
        "#f8fbff",
        stamp(SIX, petals(5, 5, 42, 15, twist=80), "#1b49b5"),
        stamp(SIX, disc(7), "#f2b62c"),
        stamp(EIGHT, disc(6), "#4f8fe6"),
    )
