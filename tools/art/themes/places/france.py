"""The iron tower above the roofs of Paris, on a rosy spring morning."""

from tools.art.svg import clip, path, place, stroke
from tools.art.themes import land, plants, sky
from tools.art.themes.balls import EIGHT, SIX, disc, leather, stamp, symmetric
from tools.art.themes.buildings import arches, block, dome, onion, panes, street_lamp
from tools.art.themes.paint import copies, halves, shade, spread, strew, tint, two_tone

IRON = "#6a4c68"


def tower():
    half = "M0-176H2.4Q4-112 14-74 24-36 47 0H30Q22-27 0-28V-41H15L8-70H0V-78H4Q1-100 0-116Z"
    bracing = "".join(f"M-50 {y}l100 70M50 {y}l-100 70" for y in range(-220, 30, 7))
    outline = clip(path(half), path(half, transform="scale(-1 1)"))
    return [
        halves(half, "#8a6474", IRON),
        stroke(bracing, "#f6cdbc", 0.55, opacity=0.6, clip_path=outline),
        stroke("M-31 0Q-22-28 0-28.5 22-28 31 0", IRON, 1.8),
        [block(0, y, width, 5.5, two_tone("#7a5670")) for y, width in ((-37, 58), (-70, 34))],
        panes(spread(-26, 26, 14), [-41], 1.8, 2.2, "#ffe2b8"),
        panes(spread(-14, 14, 8), [-74], 1.8, 2.2, "#ffe2b8"),
        block(0, -172, 10, 6, two_tone("#7a5670")),
        dome(0, -178, 6, IRON),
        stroke("M0-180V-194", IRON, 1),
    ]


def mansion(wall="#fbe6d0", slate="#7a80ac"):
    columns = spread(-15, 15, 4)
    return [
        panes([-14, 13], [-56], 4, 9, "#d99a88"),
        block(0, 0, 44, 38, two_tone(wall, at=0.9)),
        path("M-23-38-19-51H19L23-38Z", two_tone(slate, at=0.85)),
        arches(columns, [-40], 4.4, 7, wall),
        arches(columns, [-41], 2.4, 4.6, "#5c5c8c"),
        panes(columns, [-34, -23], 4, 7.5, "#8088b4"),
        stroke("M-22-26.5H22M-22-15.5H22", "#5c5078", 0.9),
        panes(columns, [-9], 6.5, 9, "#6a5c84"),
        path("M-20-12H20L22-7H-22Z", "#d9607a"),
        panes(spread(-17, 17, 6), [-12], 3, 5, "#fff2ea"),
    ]


def triumphal_arch():
    stone = "#e6b49c"
    return [
        path("M-24 0V-46H24V0H9V-20A9 9 0 0 0-9-20V0Z", two_tone(stone, at=0.86)),
        [block(0, y, 52, 2.4, tint(stone, 0.5)) for y in (-35, -45)],
        panes([-16.5, 16.5], [-31, -16], 8, 9, shade(stone, 0.16)),
        panes(spread(-20, 20, 9), [-43], 2.4, 4, shade(stone, 0.16)),
    ]


def background():
    distant = mansion("#e2c8dc", "#b4a8d0")
    return [
        sky.gradient("#5468c0", "#8f94dc", (0.66, "#dcb4dc"), (1, "#ffdcc4")),
        sky.sun(262, 216, 16, halo="#ffe4c8"),
        sky.clouds([(470, 132, 0.8), (40, 140, 0.7), (300, 56, 0.6)], "#ffeef0", "#dcbce0", 0.85),
        sky.balloon(412, 78, 1, "#3f5cb8", "#fff4ea"),
        sky.balloon(456, 52, 0.45, "#f08aa0", "#fff4ea"),
        land.Ridge(236, 238, 240, 238, 222, 214, 230).fill("#c4acd8", "#e9c8d8"),
        [onion(x, y, width, "#fbeaf0") for x, y, width in ((432, 206, 12), (468, 206, 12))],
        onion(450, 198, 21, "#fbeaf0"),
        [block(450, 218, 50, 13, "#f2dcea"), block(450, 208, 14, 11, "#f2dcea")],
        strew(distant, [(x, 252) for x in range(8, 568, 23)], 0.42, 0.62),
        land.mist(212, 254, "#fbd8d0", 0.7),
        land.Ridge(254, 252, 254, 253).woods("#94b49a", "#7aa88a", 6),
        place(338, 263, triumphal_arch(), scale=1.15),
        land.Ridge(262, 260, 262, 262).fill("#98c878", "#68a868"),
        place(150, 266, tower(), scale=1.1),
        copies(mansion(), [(18, 272, 1.25), (440, 272, 0.95)]),
        place(490, 272, mansion("#d9b4b8", "#5c6494"), scale=1.25),
        copies(plants.tree("#4c8c6c", "#6a4c58"), [(542, 280, -1.9)]),
        copies(plants.bush("#3f7c60", "#c9a0ff"), [(536, 276, 1.5)]),
        copies(plants.tree("#f7aec8", "#6a4c58", "#fff"), [(72, 274, 0.9), (232, 272, -0.75)]),
        copies(plants.bush("#58a064", "#c9a0ff"), [(x, 277, 0.6) for x in (104, 196, 300, 378)]),
        copies(street_lamp("#3c3c5c"), [(270, 277, 0.9), (402, 277, 0.9)]),
    ]


def ground(strip):
    return [strip.masonry("#8a82a4", 15, 9, 3), strip.paving("#e2d2cc")]


def ball():
    lily = symmetric(
        *[(0, -34), (8, -20), (4, -1), (12, -12), (22, -13), (28, -4), (24, 7), (19, -1), (13, 0)],
        *[(8, 7), (13, 7), (13, 13), (6, 13), (14, 23), (5, 20), (0, 31)],
    )
    return leather("#2446c4", stamp(SIX, lily, "#ffdc5c"), stamp(EIGHT, disc(8), "#fff"))
