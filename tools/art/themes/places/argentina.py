"""Buenos Aires: the painted houses of La Boca, the obelisk and jacarandas in flower."""

from tools.art.svg import circle, ellipse, path, place, polygon, rect, star_points, stroke
from tools.art.themes import land, plants, sky
from tools.art.themes.balls import FRONT, band, disc, leather, stamp, star
from tools.art.themes.buildings import arches, block, cupola, skyline, street_lamp
from tools.art.themes.paint import copies, glow, shade, two_tone


def tin_house(lower, upper, shutters, height):
    half = height // 2
    sheets = "".join(f"M{x} 0V{-height}" for x in range(-21, 23, 3))
    window = [
        rect(-7.5, -7, 15, 14, shutters),
        rect(-3.5, -7, 7, 14, "#34406a", stroke="#fff", stroke_width=1),
    ]
    railing = "".join(f"M{x} {-half}v-7" for x in range(-20, 21, 4)) + f"M-20 {-half - 7}H20"
    return [
        polygon([(-26, -height), (0, -height - 12), (26, -height)], two_tone(shutters, at=0.5)),
        block(0, 0, 46, height, two_tone(upper, at=0.9)),
        block(0, 0, 46, half, two_tone(lower, at=0.9)),
        stroke(sheets, "#2a2560", 0.5, opacity=0.16),
        copies(window, [(-11, -height + 14, 1), (10, -height + 14, 1), (10, -half + 15, 0.9)]),
        arches([-11], [0], 10, 21, shade(shutters, 0.3)),
        stroke(railing, "#2c2c48", 0.7),
        [block(0, y, 49, 2.2, "#fff8ea") for y in (-half + 2, -height + 1)],
    ]


def obelisk():
    return [
        path("M-10 0-6-128 0-140 6-128 10 0Z", two_tone("#fffaf0", "#c9cce2", 0.58)),
        rect(-2.6, -125, 2.4, 3.4, "#5c6484"),
        block(0, 2, 34, 5, two_tone("#e6e0dc")),
    ]


def flag():
    wave = "M0 {}q8-4 15 0t15 0v{}q-8 4-15 0t-15 0z"
    return [
        stroke("M0 0V-74", "#e6e6f0", 1.4),
        path(wave.format(-73, 18), "#4ca8ee"),
        path(wave.format(-67, 6), "#fff"),
        circle(15, -64, 2.1, "#f6b42c"),
    ]


def background():
    houses = [
        (28, "#2f84d2", "#ffd23e", "#e2583c", 70),
        (75, "#f2643f", "#4cc4a8", "#ffd23e", 92),
        (122, "#ffc42f", "#3f78d2", "#f28ab0", 76),
        (169, "#58b858", "#f78cac", "#2f84d2", 86),
        (216, "#9a6cd9", "#ff9c3c", "#2fa890", 62),
    ]
    jacaranda = plants.tree("#a884ee", "#5c4458", "#e2d2ff")
    return [
        sky.gradient("#3f90dc", "#78bcf0", (0.7, "#c4e4fa"), (1, "#fff6e2")),
        glow(462, 66, 120, "#fff6c8", 0.6),
        polygon(star_points(462, 66, 33, 16, 16), "#ffe48a", opacity=0.85),
        circle(462, 66, 17, "#fff2b0"),
        sky.bank(204, "#fff", 0.6, 6),
        sky.clouds([(280, 62, 0.75), (530, 128, 0.6), (110, 122, 0.6)]),
        skyline(230, 568, 256, 26, 62, "#c0cce8", "#e6eefa", 11),
        cupola(316, 236, 24, "#c9d0ea", "#94c4c4"),
        land.mist(205, 256, "#fbf0e6", 0.6),
        land.Ridge(252, 250, 252, 248).woods("#c4acec", "#a894d9", 7),
        land.Ridge(262, 262).fill("#d9ccc4", "#b0a4b0"),
        place(396, 264, obelisk(), scale=1.08),
        place(440, 266, flag()),
        [place(x, 272, tin_house(*look)) for x, *look in houses],
        copies(jacaranda, [(346, 272, 0.8), (482, 274, -1)]),
        copies(plants.tree("#8460d2", "#4c3850", "#c9b0fa"), [(542, 278, 1.8)]),
        copies(street_lamp("#2c3c48"), [(258, 276, 1)]),
    ]


def ground(strip):
    blossom = ellipse(0, 0, 1.7, 1, "#a884ee")
    return [
        strip.masonry("#6c7894", 19, 11, 4),
        strip.paving("#e6c8a8"),
        strip.strew(blossom, 36, 2, 9),
    ]


def ball():
    return leather(
        "#56b4f5",
        band(0, 52, "#fff"),
        stamp(FRONT, star(12, 25, 13), "#f2a81c"),
        stamp(FRONT, disc(11), "#ffd84a"),
    )
