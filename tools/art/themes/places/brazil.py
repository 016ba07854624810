"""Rio: the statue on its peak, the Sugarloaf and the bay."""

from tools.art.svg import clip, ellipse, linear, path, place, rect, stroke
from tools.art.themes import land, plants, sky
from tools.art.themes.balls import SIX, disc, leather, regular, stamp, star
from tools.art.themes.buildings import block, panes, sailing_boat
from tools.art.themes.paint import copies, halves, scatter, two_tone

PEAK = "M-130 0Q-80-24-52-64-30-92-16-120-6-132 8-128 18-122 22-96 30-56 56-34 84-12 130 0Z"
LOAF = "M-46 0Q-34-22-27-54-18-90 2-90 22-88 30-52 36-20 54 0Z"
PAINTS = ["#ffd24a", "#ff8a6a", "#6fd0e8", "#fff3dc", "#f58ab8", "#a6dc6a"]


def statue():
    robe = "M0-33 4-32 19-31.5V-29.5L14-28.5 5-24.5 3.8-18 4.6-5H0Z"
    return [
        path("M-6 2-4.5-5H4.5L6 2Z", two_tone("#c9d2d0")),
        halves(robe, "#fffdf2", "#d3dce2"),
        ellipse(0, -35.5, 2.4, 3, "#fffdf2"),
    ]


def granite(outline, top, foot, face):
    cliff = path(face, "#27406a", opacity=0.26, clip_path=clip(path(outline)))
    return [path(outline, linear(top, (0.7, foot))), cliff]


def hillside_houses():
    houses = []
    for row, (left, right) in enumerate([(52, 96), (36, 120), (20, 146), (6, 172), (0, 196)]):
        for index, (x, y) in enumerate(scatter(left, 0, right, 5, (right - left) // 12, row)):
            paint, foot = PAINTS[(index + row * 2) % len(PAINTS)], round(214 + row * 9 + y)
            houses.append(block(round(x), foot, 11, 10, two_tone(paint, at=0.75)))
            houses.append(block(round(x), foot - 9, 12.4, 1.5, "#b8604a"))
            houses.append(panes([x - 3, x + 0.6], [foot - 7], 2, 2.8, "#3c4a6a"))
    return houses


def cable_car():
    cabin = rect(-4, 3, 8, 6, "#ffd23e", rx=1.5), rect(-3, 4, 6, 2.2, "#3c5a8a")
    return [stroke("M361 195Q402 182 438 141", "#35506a", 0.6), place(392, 177, cabin)]


def background():
    forest = land.Ridge(214, 222, 246, 290, 300, 300, 300, 300)
    return [
        sky.gradient("#1478d2", "#3fb0ee", (0.75, "#a5e6f2"), (1, "#eafbe8"), horizon=232),
        sky.sun(350, 52, 14),
        sky.bank(216, "#fff", 0.8),
        sky.clouds([(490, 84, 0.85), (64, 138, 0.7)]),
        land.Ridge(226, 214, 226, 206, 224, 216, 230, 222, 208, 220).fill("#84bfd2", "#b5e2e2"),
        land.water(232, "#1fa8d4", "#5fe6d2"),
        land.ripples(232, 268),
        place(
            360, 237, granite(LOAF, "#6aa88c", "#3c9a70", "M8-90Q22-40 10 0H60V-90Z"), scale=0.47
        ),
        place(
            438, 238, granite(LOAF, "#a5a49c", "#3c9a6c", "M6-90Q22-40 10 0H60V-90Z"), scale=1.08
        ),
        copies(plants.bush("#35966a"), [(x, 236, 0.5) for x in range(340, 505, 20)]),
        land.ripples(238, 242, left=325, right=510, opacity=0.8),
        cable_car(),
        place(
            138, 252, granite(PEAK, "#7da684", "#2c9a58", "M2-130Q12-80 4-60 30-30 26 0H130V-130Z")
        ),
        copies(plants.bush("#3a9c5c"), [(122, 142, 0.5), (104, 172, 0.7), (128, 184, 0.8)]),
        copies(plants.bush("#2f9456"), [(84, 198, 0.9), (150, 212, 1), (186, 230, 0.9)]),
        place(139, 124, statue(), scale=1.3),
        forest.woods("#2a9050", "#1f7a4c", 8, right=250),
        hillside_houses(),
        land.Ridge(252, 254, 258, 267, 270, 268, 262).fill("#fdeab4", "#f2cc84", "#fff"),
        copies(sailing_boat("#ffd23e"), [(296, 250, 0.6)]),
        copies(
            plants.palm("#1f9a4c", "#9a6a42"), [(16, 280, 1.35), (556, 280, -1.5), (520, 278, -1)]
        ),
        copies(plants.bush("#1c8448", "#ff6a8a"), [(30, 276, 1.2), (545, 274, 1.6)]),
    ]


def ground(strip):
    waves = "".join(f"M-12 {y}" + "q10-7 20 0t20 0" * 15 for y in (46, 56, 66))
    mosaic = [rect(0, 30, 568, 40, "#7f93a8"), stroke(waves, "#34446a", 4.6), strip.depth()]
    return [mosaic, strip.turf("#38b84a")]


def ball():
    return leather(
        "#ffdf1b",
        stamp(SIX, regular(4, 44), "#0fa04a"),
        stamp(SIX, disc(19), "#fff"),
        stamp(SIX, disc(15.5), "#173f9e"),
        stamp(SIX, star(5, 9, 4), "#fff"),
    )
