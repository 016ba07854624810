"""The field behind the house, on a summer morning."""

from tools.art.svg import circle, linear, path, place, polygon, rect, stroke
from tools.art.themes import animals, land, plants, sky
from tools.art.themes.balls import PENTAGON, TWELVE, leather, seams, stamp
from tools.art.themes.buildings import arches, block, cottage, fence, spire
from tools.art.themes.paint import copies, discs, shade, strew, two_tone

BUNTING = ["#ff6a5c", "#ffd23e", "#4fb8f0", "#fff", "#a880f0"]


def house():
    wall, roof = "#fff0cc", "#e2603f"
    window = [
        rect(-10, -6, 20, 13, "#3f9c8c"),
        rect(-5.5, -6.5, 11, 14, linear("#6fb4e6", "#c9ecfa"), stroke="#fff", stroke_width=1.2),
        stroke("M0-6V7M-5 0H5", "#fff", 0.9),
        place(0, 10, plants.bush("#4fa844", "#ff6a8a"), scale=0.32),
        rect(-8, 9.5, 16, 3.4, "#a8683c"),
    ]
    tiles = "".join(f"M{-8 + i * 6} {-66 + i * 7}h58" for i in range(1, 4))
    smoke = discs([(36, -88, 3), (40, -96, 4.4), (48, -104, 5.6), (54, -106, 4)])
    return [
        path(smoke, "#fff", opacity=0.6),
        block(35, -60, 9, 20, two_tone("#c9705c")),
        block(35, -78, 12, 3, "#94504c"),
        rect(14, -40, 56, 40, shade(wall, 0.16)),
        path("M-42 0V-40L-13-69 16-40V0Z", wall),
        path("M-13-70H48L77-37H18Z", linear(roof, shade(roof, 0.14))),
        stroke(tiles, shade(roof, 0.28), 0.8),
        stroke("M-46-37-13-70 19-37", "#b8442f", 4),
        circle(-13, -49, 5, "#8fc8ee", stroke="#fff", stroke_width=1.4),
        copies(window, [(-26, -24, 1), (31, -24, 0.9), (55, -24, 0.9)]),
        arches([1], [0], 14, 28, "#3f84c8"),
        circle(5, -12, 1, "#ffd23e"),
    ]


def bunting(left, right, y, sag):
    def height(x):
        return y + sag * (1 - ((2 * x - left - right) / (right - left)) ** 2)

    xs = range(left + 5, right - 6, 11)
    flags = [
        polygon([(x, height(x)), (x + 8, height(x + 8)), (x + 4, height(x + 4) + 8)], colour)
        for x, colour in zip(xs, BUNTING * 5)
    ]
    return [
        stroke(f"M{left} {y}Q{(left + right) / 2} {y + sag * 2} {right} {y}", "#fff", 0.7),
        flags,
    ]


def church():
    return [
        place(12, 0, cottage("#fff6e2", "#d9805c"), scale=0.55),
        block(-4, 0, 9, 26, two_tone("#fff6e2")),
        spire(-4, -26, 11, 16, "#6a84a8"),
        arches([-5], [-18], 2.6, 5, "#6a84a8"),
    ]


def background():
    far = land.Ridge(196, 208, 216, 204, 190, 200, 210)
    middle = land.Ridge(226, 218, 230, 232, 220, 216, 226)
    near = land.Ridge(244, 246, 250, 252, 246, 240)
    swing = [stroke("M0 0V36M11 0V36", "#f2dcb0", 0.8), rect(-2, 35, 15, 2.4, "#c9503c", rx=1)]
    return [
        sky.gradient("#2380dc", "#58b2f2", (0.75, "#b0e4fa"), (1, "#f2fbe8"), horizon=220),
        sky.rays(440, 62, opacity=0.14),
        sky.sun(440, 62, 19, "#fff6b8"),
        sky.bank(196, "#fff", 0.75, 2),
        sky.clouds([(500, 98, 0.95), (270, 58, 0.7), (60, 108, 0.6)]),
        sky.birds(336, 92, "#fff", 0.8),
        far.fill("#8fc8c0", "#bce2bc"),
        strew(plants.tree("#7cbcac", "#7cbcac"), far.points(230, 568, 13), 0.12, 0.2),
        middle.fill("#a5d86a", "#c9e67c"),
        middle.furrows("#8fcc60", (300, 170)),
        place(392, 223, church(), scale=0.9),
        copies(cottage("#ffe2b0", "#d9704c"), [(358, 228, 0.45), (432, 221, -0.42)]),
        strew(plants.tree("#58a858"), middle.points(440, 540, 5) + [(336, 232)], 0.25, 0.4),
        near.fill("#7fcc4c", "#4fa83c", "#b4e670"),
        copies(animals.sheep(), [(330, 259, 0.8), (362, 256, -0.7), (424, 255, 0.7)]),
        place(148, 260, house(), scale=1.1),
        place(66, 222, swing),
        copies(plants.tree("#4cac40", fruit="#ff6a4c"), [(46, 268, 2.3)]),
        copies(plants.tree("#35944a"), [(540, 270, -1.9)]),
        stroke("M300 274V218", "#f2ecdc", 1.6),
        bunting(230, 300, 219, 8),
        fence(2, 490, 277, "#fffaf0"),
        copies(plants.bush("#3f9c44", "#fff"), [(10, 276, 1.1), (236, 276, 0.8)]),
        copies(plants.bush("#2f8444"), [(506, 275, 1.3), (552, 274, 1.6)]),
    ]


def ground(strip):
    flowers = [strip.strew(plants.flower(colour), 6, 9, 15) for colour in ("#fff", "#ffe45c")]
    return [strip.soil("#8a5a38"), strip.turf("#5cc23c"), flowers]


def ball():
    return leather("#fff", seams("#7c849c"), stamp(TWELVE, PENTAGON, "#20243a"))
