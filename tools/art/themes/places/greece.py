"""A white village with blue domes above the Aegean, and a temple on the far headland."""

from tools.art.svg import linear, path, place, rect, stroke
from tools.art.themes import land, plants, sky
from tools.art.themes.balls import band, leather
from tools.art.themes.buildings import arches, block, colonnade, dome, panes, sailing_boat
from tools.art.themes.paint import copies, rounded, shade, spread, tint, two_tone

SEA = 218
WHITE = two_tone("#fff", "#c4d2ee", 0.72)
BLUE = "#1c64d9"


def cube_house(wall=WHITE):
    return [
        block(0, 8, 30, 26, wall),
        rect(-16, -20, 32, 2.6, "#fff", rx=1.2),
        arches([-8], [0], 5.5, 12, BLUE),
        panes([1.5], [-12], 4.4, 5, BLUE),
    ]


def church():
    return [
        stroke("M0-46V-57M-3.4-53.5H3.4", "#fff", 1.5),
        dome(0, -32, 32, rounded(BLUE)),
        block(0, -18, 33, 14, rounded("#fff", "#b4c4e8")),
        arches([-10, 0, 10], [-22], 3.4, 7.5, "#2c4488"),
        block(0, 8, 46, 27, WHITE),
        arches([-6], [4], 9, 17, BLUE),
    ]


def bell_gable():
    return [
        path("M-12 6V-22H-7V-30A7 7 0 0 1 7-30V-22H12V6Z", two_tone("#fff", "#c4d2ee", 0.86)),
        [arches(xs, [y], 5.5, 10, "#4c94dc") for xs, y in (([-5, 4], -7), ([-0.5], -22))],
        [dome(x, y, 3.6, "#b8843c") for x, y in ((-5, -10), (4, -10), (-0.5, -25))],
    ]


def temple():
    marble = "#fbecd0"
    return [
        block(0, -4, 68, 30, "#b09c9c"),
        colonnade(spread(-35, 35, 8), -5, 5, 28, marble),
        block(0, -33, 80, 7, marble),
        panes(spread(-35, 35, 15), [-38], 1.6, 3.4, shade(marble)),
        path("M-43-40 0-53 43-40Z", tint(marble, 0.5)),
        path("M-30-41.5 0-50.5 30-41.5Z", shade(marble, 0.16)),
        [block(0, y, width, 3, shade(marble, 0.05 - y / 60)) for y, width in ((-2.5, 82), (0, 88))],
    ]


def headland():
    return [
        path("M-96 0-74-14-58-36H56L72-22 130-12V0Z", linear("#d9b890", "#a8949c")),
        path("M30-36H56L72-22 130-12V0H46L38-18ZM-30-34-22-12-34 0-32-16Z", "#6c6c9c", opacity=0.3),
        place(0, -36, temple(), scale=0.92),
        copies(plants.cypress("#3f7c64"), [(-50, -34, 0.5), (52, -33, 0.55), (62, -27, 0.42)]),
        stroke("M-100 .5H130", "#fff", 1.2, opacity=0.8),
    ]


def background():
    cliff = "M0 160Q70 156 120 186 180 206 214 240L262 280H0Z"
    back = [(14, 164, 1), (48, 166, 0.9), (128, 196, 1), (22, 198, 1.1)]
    front = [(60, 232, 1.15), (14, 240, 1.1), (200, 250, 1), (104, 262, 1.2), (50, 270, 1.2)]
    bougainvillea = plants.bush("#e64ca0", "#ffb4dc")
    return [
        sky.gradient("#0f54c0", "#2f8ce6", (0.75, "#8fd0f6"), (1, "#e6f6fa"), horizon=SEA),
        sky.sun(310, 58, 15, "#fff", "#e6f6ff"),
        sky.clouds([(500, 74, 0.75), (250, 176, 0.45)]),
        land.Ridge(222, 222, 222, 214, 204, 218, 222, 210, 200).fill("#94b4e0", "#b4d2ee"),
        land.water(SEA, "#1468cc", "#22c0dc"),
        land.glitter(310, SEA, 270, "#dcf6ff", 12),
        land.ripples(SEA, 274),
        place(440, 232, headland()),
        place(346, 258, sailing_boat("#fff"), scale=0.8),
        path(cliff, linear("#b8846c", "#7c5c6c")),
        copies(cube_house(), back),
        place(86, 184, church(), scale=1.15),
        copies(cube_house(two_tone("#ffdc9c", at=0.72)), [(58, 202, 1), (154, 262, 1.1)]),
        place(100, 226, bell_gable(), scale=1.1),
        place(158, 228, church(), scale=1),
        copies(cube_house(two_tone("#ffc8c0", at=0.72)), [(122, 238, 0.9)]),
        copies(cube_house(), front),
        copies(bougainvillea, [(36, 214, 0.6), (82, 246, 0.6), (186, 272, 0.9), (10, 276, 1.1)]),
        copies(land.boulder("#9c7c78"), [(240, 278, 1.5), (530, 280, -2.2)]),
        copies(plants.tree("#5c8c64", "#6c5c54", "#34405c"), [(546, 276, 1.6)]),
    ]


def ground(strip):
    key = stroke("M-10 6H-7V-6H7V2H1V-2H-3V6H10", "#fff", 1.7, stroke_linejoin="miter")
    return [strip.frieze("#1c58b8", key, 20, "#fff"), strip.paving("#f4f0ea", step=38)]


def ball():
    return leather("#fff", [band(latitude, 15, "#1460d9", 7, 7) for latitude in (-48, -16, 16, 48)])
