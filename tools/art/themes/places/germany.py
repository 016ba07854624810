"""Berlin's gate and television tower, with timbered houses, on an autumn afternoon."""

from tools.art.svg import circle, linear, path, place, radial, stroke
from tools.art.themes import land, plants, sky
from tools.art.themes.balls import EIGHT, leather, petals, stamp
from tools.art.themes.buildings import (
    arches,
    block,
    colonnade,
    cupola,
    panes,
    skyline,
    spire,
    street_lamp,
)
from tools.art.themes.paint import copies, halves, rounded, shade, spread, tint, two_tone

STONE = "#f0c884"
COPPER = "#3f9c88"


def quadriga():
    horse = [
        stroke("M-2 0V-7M2 0V-7", COPPER, 1.3),
        path("M-3.4-6Q-4-11-1-12L0-17 2-18 5.5-14 4.5-13 2.5-14 3.4-6Z", two_tone(COPPER)),
    ]
    return [
        halves("M0-22 2-21 9-27 7-19 2.5-16 3.5 0H0Z", COPPER),
        circle(0, -24, 1.8, COPPER),
        stroke("M3-18V-32", COPPER, 0.8),
        circle(3, -34, 2, "none", stroke=COPPER, stroke_width=0.9),
        copies(horse, [(-14, 0, -1), (14, 0, 1), (-6, 0, -1), (6, 0, 1)]),
    ]


def gate():
    columns = [-52, -33, -14, 14, 33, 52]
    wing = [
        block(0, 0, 30, 32, "#7a5858"),
        colonnade([-12, -4, 4, 12], 0, 4, 30, STONE),
        block(0, -30, 34, 5, STONE),
        spire(0, -35, 36, 8, STONE),
    ]
    return [
        copies(wing, [(-74, 0, 1), (74, 0, 1)]),
        panes([x + 3 for x in columns], [-58], 9, 58, "#8a6458"),
        colonnade(columns, 0, 8, 58, STONE),
        block(0, -58, 118, 12, linear("#b88860", (0.45, STONE))),
        panes(spread(-54, 54, 19), [-67], 2.2, 5, shade(STONE, 0.3)),
        block(0, -69, 126, 3, tint(STONE, 0.5)),
        block(0, -72, 108, 7, shade(STONE, 0.06)),
        block(0, -79, 76, 3, COPPER),
        block(0, -72, 44, 14, STONE),
        block(0, -75, 34, 7, shade(STONE, 0.14)),
        place(0, -86, quadriga(), scale=1.05),
    ]


def television_tower():
    steel = radial("#fff", "#8f9cc0", centre=(0.35, 0.3), radius=0.75)
    return [
        path("M-5.5 0-2.2-122H2.2L5.5 0Z", rounded("#e2e0e6")),
        stroke("M0-120V-154", "#fff", 1.6),
        stroke("M0-126V-154", "#e2604c", 1.6, stroke_dasharray="4 4", stroke_linecap="butt"),
        circle(0, -104, 11, steel),
        stroke("M-10.5-102Q0-99 10.5-102", "#54608c", 2),
    ]


def timbered_house(wall, roof):
    beams = (
        "M-20-18H20M-20-36H20M-20-18V-36M20-18V-36M-7-18V-52M7-18V-52M-12-52H12M-20-18-13-36"
        "M20-18 13-36M-7-36-13-47M7-36 13-47"
    )
    return [
        path("M-20 0V-36L0-68 20-36V0Z", two_tone(wall, at=0.85)),
        block(0, 0, 40, 18, two_tone("#c4a898", at=0.85)),
        stroke(beams, "#6a4034", 1.6),
        stroke("M-22-34 0-69 22-34", roof, 3.6),
        panes([0], [-48, -32], 7, 9, "#5c7cac"),
        panes([9], [-14], 9, 8, "#ffdf8a"),
        arches([-8], [0], 9, 14, "#6a4034"),
    ]


def background():
    houses = [(318, "#fff4dc", 0.8), (424, "#ffd890", 0.85), (456, "#b4c4a0", 0.95)]
    return [
        sky.gradient("#2c60b0", "#5c98d9", (0.74, "#a5c8e2"), (1, "#ffdca8")),
        sky.sun(34, 168, 14, halo="#ffe6b0"),
        sky.clouds([(480, 70, 1), (270, 60, 0.55)], "#fff4e2", "#d2c4cc"),
        skyline(250, 568, 254, 18, 44, "#bcb8cc", seed=9),
        cupola(316, 250, 30, "#c4bccc", "#84b8ac"),
        place(382, 254, television_tower(), scale=1.05),
        land.mist(205, 256, "#fbdcac", 0.65),
        land.Ridge(232, 242, 246, 248, 246, 244).woods("#d99448", "#a8643c", 7),
        land.Ridge(262, 262).fill("#e2c8a0", "#b49884"),
        place(150, 266, gate(), scale=1.15),
        [place(x, 272, timbered_house(wall, "#b8503c"), scale=s) for x, wall, s in houses],
        copies(plants.tree("#f2a828"), [(20, 276, 1.45), (394, 274, 0.7)]),
        copies(plants.tree("#e2742c"), [(280, 274, -0.85)]),
        copies(plants.tree("#5f8a48"), [(548, 278, 1.5)]),
        copies(street_lamp("#34384c"), [(340, 276, 0.85)]),
    ]


def ground(strip):
    leaf = path("M-3 0Q0-3 3.5-.5 0 2.5-3 0Z", "#ee9426")
    return [
        strip.masonry("#7c7470", 26, 12, 2),
        strip.turf("#5ca844"),
        strip.strew(leaf, 26, 2, 14),
    ]


def ball():
    return leather(
        "#fff",
        stamp(EIGHT, petals(3, 0, 48, 26, twist=55), "#1e1e28"),
        stamp(EIGHT, petals(3, 4, 38, 9, twist=42), "#fbc41c"),
    )
