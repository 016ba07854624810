"""The five ambiences: a park, a beach, snow, a desert and a floodlit night.

Each has scenery down to the pitch's far edge, a pitch covering, and the colours of its goal.
"""

from dataclasses import dataclass
from random import Random
from typing import Callable

from tools.art.ambience import field
from tools.art.svg import ellipse, linear, path, place, rect, stroke
from tools.art.themes import buildings, land, plants, sky
from tools.art.themes.paint import WIDTH, copies, discs, glow, scatter, shade, strew, tint

FAR = field.FAR


@dataclass
class Ambience:
    name: str
    scenery: Callable[[], list]
    pitch: Callable[[], list]
    post: str
    net: str
    # What the three photos of its unlock screen show, as (x, y, side) crops of the full screen.
    photos: tuple


def _grit(colour, count, seed, top=FAR + 4, size=0.8):
    random = Random(seed)
    points = scatter(0, top, WIDTH, 320, count, seed)
    grains = ((x, y, random.uniform(0.4, 1) * size * (1 + (y - FAR) / 80)) for x, y in points)
    return path(discs(grains), colour)


# 1: a park on a summer day


def park_scenery():
    hills = land.Ridge(150, 132, 146, 128, 140, 150, 136)
    near = land.Ridge(186, 176, 182, 172, 178, 184, 176)
    return [
        sky.gradient("#3d8ee6", (0.55, "#8cc8f5"), "#dff3ff", horizon=FAR),
        sky.sun(86, 62, 20),
        sky.clouds([(170, 54, 1.1), (400, 34, 0.9), (520, 88, 0.7), (300, 100, 0.55)]),
        buildings.skyline(250, 470, 150, 25, 62, "#9bb7d6", seed=4),
        land.mist(96, 152, "#dff3ff", 0.8),
        hills.woods("#5fae52", "#3f8a44", 9),
        near.woods("#3f9444", "#2c7438", 12),
        strew(plants.tree("#4aa046"), [(30, 186), (120, 182), (230, 188), (352, 184), (548, 186)],
              0.8, 1.1),
        buildings.fence(0, WIDTH, 196, "#f4f1e6"),
        strew(plants.bush("#3b8c3c", "#ff9ac0"), [(70, 196), (300, 197), (430, 196)], 0.7, 0.9),
        strew(plants.flower("#ff6f8c"), scatter(0, 192, WIDTH, 196, 20, 3), 0.8, 1.1),
    ]


def park_pitch():
    return field.surface("#4cb33f", path(field.lanes(), "#2f8a2c", opacity=0.22),
                         _grit("#7fd65f", 90, 1))


# 2: a beach by a blue sea


def beach_scenery():
    return [
        sky.gradient("#2aa3e8", (0.6, "#8ad8f7"), "#e6fbff", horizon=150),
        sky.sun(470, 50, 22),
        sky.rays(470, 50, opacity=0.12),
        sky.clouds([(120, 46, 0.9), (290, 72, 0.6), (540, 110, 0.5)]),
        land.mountain(70, 118, 90, "#6fa8a0", base=152),
        land.mountain(150, 130, 70, "#5b968f", base=152),
        land.water(150, "#1aa0d0", "#5fe0e8"),
        land.ripples(154, 184, count=40),
        land.glitter(470, 152, 182, "#fff"),
        copies(buildings.sailing_boat("#e2503c"), [(300, 158, 0.6), (360, 162, -0.45)]),
        path(f"M-2 184Q140 178 284 182T570 180V{FAR + 8}H-2Z", "#fff", opacity=0.75),
        rect(-2, 186, WIDTH + 4, FAR - 180, "#f3dca0"),
        copies(plants.palm("#3aa44a", "#9a6a3e"),
               [(24, 200, 1.25), (60, 200, -1.05), (410, 198, -0.9)]),
        place(210, 194, ellipse(0, 0, 16, 2, "#000", opacity=0.15),
              path("M-1 0V-30", "none", stroke="#7a5a3e", stroke_width=1.4),
              path("M-20-28Q0-40 20-28Z", linear("#ff5a4a", "#ffd84a", end=(1, 0)))),
    ]


def beach_pitch():
    ripple = stroke("M-9 0q4.5-2 9 0t9 0", "#d8b26a", 0.9)
    ripples = strew(ripple, scatter(0, FAR + 6, WIDTH, 318, 60, 2), 0.8, 1.8)
    return field.surface("#f0cf86", path(field.lanes(7), "#d9ae62", opacity=0.25), ripples,
                         _grit("#fff4d0", 80, 2))


# 3: snow under the mountains


def snow_scenery():
    woods = land.Ridge(176, 168, 174, 166, 172, 178)
    return [
        sky.gradient("#7aa6d8", (0.6, "#bcd6f0"), "#eef6ff", horizon=FAR),
        sky.sun(120, 70, 16, "#fffef4", "#ffffff"),
        land.mountain(90, 60, 140, "#8aa4d0", base=180, snow=0.45),
        land.mountain(300, 36, 170, "#7890c2", base=180, snow=0.5),
        land.mountain(500, 70, 130, "#8aa4d0", base=180, snow=0.4),
        land.mist(110, 180, "#eef6ff", 0.75),
        woods.firs("#2f6a62", "#24524e", 11),
        strew(plants.fir("#2f7a6a", "#ffffff"), [(20, 196), (56, 193), (520, 195), (556, 192)],
              1.3, 1.7),
        path(f"M-2 188Q120 180 284 186T570 184V{FAR + 8}H-2Z", "#f6fbff"),
        _snowfall(),
    ]


def _snowfall():
    random = Random(3)
    flakes = scatter(0, 0, WIDTH, 320, 120, 3)
    return path(discs((x, y, random.uniform(0.6, 1.6)) for x, y in flakes), "#fff", opacity=0.8)


def snow_pitch():
    drift = path("M-16 0Q0-3.5 16 0 0 1.5-16 0Z", "#b7cdf0")
    drifts = strew(drift, scatter(0, FAR + 8, WIDTH, 318, 30, 5), 0.8, 2)
    return field.surface("#c9d9f0", path(field.lanes(), "#9fb8e6", opacity=0.25), drifts,
                         _grit("#ffffff", 70, 3, size=1.1))


# 4: a desert at sunset


def desert_scenery():
    mesa = "M-60 0-52-54-40-60 30-62 42-56 56 0Z"
    return [
        sky.gradient("#3b2a70", (0.4, "#b24e7e"), (0.75, "#ff9a4c"), "#ffd47a", horizon=FAR),
        sky.sun(380, 150, 28, linear("#fff4c0", "#ffb650"), "#ffc866"),
        sky.streaks([(140, 60, 1.2), (420, 90, 0.9), (260, 120, 0.7)], "#ffb08a"),
        place(120, 170, path(mesa, linear("#c0583c", "#8a3a34")), scale=1.1),
        place(470, 172, path(mesa, linear("#b0503c", "#7a3432")), scale=0.8, flip=True),
        land.mist(130, 176, "#ffb86a", 0.55),
        land.dune(300, 160, 190, "#f0a452", "#c0703a", base=FAR + 4),
        land.dune(60, 170, 140, "#e8964a", "#b06034", base=FAR + 4),
        land.dune(540, 168, 120, "#e8964a", "#b06034", base=FAR + 4),
        strew(plants.agave("#4f7a3a"), [(40, 196), (250, 197), (520, 196)], 0.6, 0.8),
        copies(_cactus("#3f7a46"), [(16, 198, 1.4), (212, 196, 0.8), (552, 198, -1.2)]),
    ]


def _cactus(colour):
    body = "M-4 0V-40Q-4-45 0-45 4-45 4-40V0Z"
    arm = "M3-22H10V-32Q10-35 12.5-35 15-35 15-32V-18H3Z"
    arm += "M-3-16H-10V-26Q-10-29-12.5-29-15-29-15-26V-12H-3Z"
    lit = linear(tint(colour, 0.2), shade(colour, 0.2), end=(1, 0))
    return [path(arm, shade(colour, 0.15)), path(body, lit)]


def desert_pitch():
    crack = stroke("M-8 0l4-1 3 2 5-1 4 2", "#a8683a", 0.8)
    cracks = strew(crack, scatter(0, FAR + 8, WIDTH, 318, 40, 4), 0.8, 2)
    return field.surface("#dca060", path(field.lanes(7), "#b87a42", opacity=0.2), cracks,
                         _grit("#f8d09a", 70, 4))


# 5: a floodlit stadium at night


def night_scenery():
    return [
        sky.gradient("#0a1030", (0.6, "#1c2a66"), "#2c3c80", horizon=FAR),
        sky.stars(90, 140),
        sky.full_moon(90, 50, 13),
        buildings.skyline(0, WIDTH, 170, 20, 70, "#1a2450", "#ffd77a", seed=7, share=0.4),
        _stand(),
        _floodlight(40), _floodlight(528),
    ]


def _stand():
    rows = "".join(f"M0 {y}H{WIDTH}" for y in range(152, 190, 6))
    crowd = Random(5)
    seats = scatter(0, 150, WIDTH, 186, 260, 5)
    heads = discs((x, y + crowd.uniform(-1, 1), 1.6) for x, y in seats)
    return [
        rect(-2, 144, WIDTH + 4, FAR - 144, linear("#26336a", "#141c40")),
        stroke(rows, "#3a4a8a", 0.8),
        path(heads, "#c8d0ff", opacity=0.35),
        rect(-2, 188, WIDTH + 4, FAR - 188 + 4, "#0c1230"),
        stroke(f"M0 189H{WIDTH}", "#ffd77a", 1.2, opacity=0.8),
    ]


def _floodlight(x):
    lamps = [rect(x - 14 + 7 * i, 20 + 6 * j, 5, 4, "#fffbe0") for i in range(4) for j in range(2)]
    return [
        path(f"M{x - 2} 150 {x - 1} 30H{x + 1}L{x + 2} 150Z", "#3a4670"),
        rect(x - 16, 18, 32, 15, "#2a3458", rx=2),
        lamps,
        glow(x, 26, 60, "#fff6c8", 0.7),
    ]


def night_pitch():
    pools = [ellipse(x, 250, 150, 60, "#fff6c8", opacity=0.12) for x in (90, 470)]
    return field.surface("#2f8a3e", path(field.lanes(), "#1a5a28", opacity=0.3), pools,
                         _grit("#58b45a", 80, 5))


AMBIENCES = [
    Ambience("park", park_scenery, park_pitch, "#ffffff", "#ffffff",
             ((40, 20, 200), (380, 90, 190), (170, 90, 150))),
    Ambience("beach", beach_scenery, beach_pitch, "#2f86d8", "#ffffff",
             ((0, 90, 200), (380, 20, 180), (150, 130, 170))),
    Ambience("snow", snow_scenery, snow_pitch, "#ff5a3c", "#33406a",
             ((200, 10, 200), (380, 90, 190), (0, 120, 200))),
    Ambience("desert", desert_scenery, desert_pitch, "#9a6238", "#fff0d0",
             ((30, 70, 190), (300, 40, 200), (400, 110, 170))),
    Ambience("night", night_scenery, night_pitch, "#ffffff", "#dfe8ff",
             ((0, 0, 190), (380, 90, 190), (200, 50, 170))),
]
