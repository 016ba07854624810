"""The avenue of baobabs in a green-gold morning, watched by a lemur."""

from tools.art.svg import ellipse, group, linear, path, place, shared, stroke
from tools.art.themes import land, plants, sky
from tools.art.themes.balls import EIGHT, SIX, disc, leather, petals, stamp
from tools.art.themes.buildings import block
from tools.art.themes.paint import copies, discs, rounded, shade, tint, two_tone


def baobab(bark, leaf):
    trunk = "M-17 2Q-12-6-13-34-13-70-8-98H8Q13-70 13-34 12-6 18 2Z"
    limbs = "M-5-95Q-12-108-28-111M5-95Q14-106 30-108M-2-96-9-120M3-96Q6-112 15-121"
    twigs = "M-18-108-22-119M-28-111-38-113M20-106 26-116M30-108 40-111M-7-113 1-126"
    pads = [(-36, -114, 0.5), (37, -112, -0.52), (-19, -121, 0.6), (22, -120, 0.6), (0, -127, 0.66)]
    return [
        stroke(limbs, shade(bark, 0.1), 5),
        stroke(twigs, shade(bark, 0.1), 2.2),
        path(trunk, rounded(bark)),
        stroke(
            "M-6-12Q-8-34-6-52M3-40Q4-62 2-84M6-4V-26M-4-66-3-88", shade(bark), 0.7, opacity=0.6
        ),
        copies(group(plants.bush(leaf), transform="scale(1.2 .8)"), pads),
    ]


def lemur():
    fur, tail = "#9a9cac", "M-7-3C-22-2-22-16-17-26-13-34-18-42-24-38"
    return [
        stroke(tail, "#fff", 4.2),
        stroke(tail, "#2c2838", 4.2, stroke_dasharray="3 3", stroke_linecap="butt"),
        path("M-9 0Q-11-16-1-22H5Q9-10 6-3L10 0Z", fur),
        ellipse(3.5, -12, 2.8, 7, "#f4f0ea"),
        stroke("M0-16 3-8 5-1", shade(fur), 2),
        path("M-3-27-4-33 1-30H5L10-33 9-27Q9-21 3-19-3-21-3-27Z", "#f4f0ea"),
        path(discs([(0.4, -25.6, 2), (5.6, -25.6, 2), (3, -21.6, 1.4)]), "#2c2838"),
        path(discs([(0.4, -25.6, 1), (5.6, -25.6, 1)]), "#ffb020"),
    ]


def travellers_palm(colour):
    leaf = shared(
        stroke("M0 0V-22", tint(colour), 1.2),
        path("M0-18Q-6-30-3-46L0-50 3-46Q6-30 0-18Z", two_tone(colour, at=0.5)),
    )
    fan = [place(0, -26, leaf, rotate=angle) for angle in range(-80, 81, 16)]
    return [block(0, 2, 5, 30, rounded("#8a6a44")), fan]


def background():
    distant = [
        (30, 242, 0.5),
        (236, 242, -0.42),
        (282, 240, 0.26),
        (338, 240, 0.3),
        (484, 242, 0.5),
    ]
    track = "M304 241H312Q322 256 392 280H226Q296 256 304 241Z"
    return [
        sky.gradient("#1a86a8", "#4cb8b8", (0.68, "#b4e0b0"), (1, "#fff0a0"), horizon=238),
        sky.rays(308, 214, "#fffbd0", 0.26, 220),
        sky.sun(308, 214, 15),
        sky.clouds([(350, 58, 0.7), (510, 74, 0.9)], "#fffde8", "#bfe2d0", 0.85),
        land.Ridge(218, 226, 230, 236, 228, 216, 222).fill("#9ccca4", "#dce6a0"),
        copies(baobab("#c4c090", "#98c490"), distant),
        land.Ridge(238, 240, 242, 240, 236).woods("#8fc070", "#8fc070", 4),
        land.Ridge(242, 242, 241, 242).fill("#b4cc58", "#5ca040"),
        path(track, linear("#f6c080", "#d2703f")),
        copies(baobab("#d29c70", "#68ac5c"), [(212, 254, 0.74), (376, 252, -0.62)]),
        copies(
            baobab("#c47c54", "#3f9848"), [(78, 264, -1.05), (146, 270, 1.38), (440, 266, 1.05)]
        ),
        copies(travellers_palm("#23884c"), [(538, 274, 1.3), (14, 280, 0.9)]),
        copies(
            plants.bush("#2f8c48", "#ff8ab0"), [(106, 274, 0.9), (480, 276, 1), (544, 276, 1.6)]
        ),
        place(262, 279, land.boulder("#a88470"), scale=1.3),
        place(261, 264, lemur(), scale=0.9),
        copies(plants.agave("#4ca860"), [(184, 278, 0.8), (404, 278, 0.7), (48, 278, 0.9)]),
    ]


def ground(strip):
    root = stroke("M0-8Q3 0-2 6T0 16M1-2 7 4 8 10M-2 6-7 10", "#d9a070", 1.1)
    return [strip.soil("#a8482c"), strip.strew(root, 9, 20, 24), strip.turf("#7cba36")]


def ball():
    return leather(
        "#fffbe6",
        stamp(EIGHT, petals(3, 0, 44, 17, twist=70), "#1c9c3c"),
        stamp(SIX, disc(12), "#5c34b0"),
        stamp(SIX, disc(6), "#ffc42c"),
    )
