"""Sandstone buttes and an arch in the late afternoon."""

from tools.art.svg import clip, group, linear, path, place, stroke
from tools.art.themes import land, plants, sky
from tools.art.themes.balls import band, leather
from tools.art.themes.paint import copies, shade, strew, tint

BUTTE = (
    "M-78 0Q-50-14-37-42L-35-92-30-99-12-102 8-100 14-95 16-62 20-60 22-88 26-91 29-87 32-42"
    "Q46-14 78 0Z"
)
MESA = "M-95 0Q-70-10-60-28L-58-52-50-56H-10L-6-50 40-51 48-46 51-27Q64-9 95 0Z"
ARCH = (
    "M-66 0Q-50-10-48-34-47-66-26-78 0-88 26-78 44-68 45-40 48-12 66 0H22Q31-24 26-44 20-64-2-64"
    "Q-24-62-27-40-30-18-20 0Z"
)


def rock(outline, colour, shadows):
    beds = "M-99-16Q0-10 99-18M-99-28Q0-22 99-30M-99-41Q0-37 99-42M-99-72Q0-69 99-73"
    details = [
        stroke(beds, tint(colour, 0.3), 2.4, opacity=0.55),
        stroke(beds, shade(colour, 0.3), 1, opacity=0.4, transform="translate(0 4)"),
        path(shadows, "#5c2a5e", opacity=0.36),
    ]
    body = path(outline, linear(tint(colour, 0.1), colour))
    return [body, group(details, clip_path=clip(path(outline)))]


def butte(colour):
    cracks = "M-24-100-21-60-26-42-27-70ZM-10-102-7-48-12-64Z"
    return rock(BUTTE, colour, "M3-102 0-70 5-42 16-20 12 0H80V-102H26L25-50 16-60V-102Z" + cracks)


def mesa(colour):
    return rock(MESA, colour, "M28-52 26-28 42 0H99V-52ZM-34-56-31-26-37-36ZM-6-52-3-24-10-38Z")


def saguaro(colour):
    arms = "M0-20H-7Q-12-20-12-26V-38M0-28H7Q12-28 12-34V-44"
    return [
        stroke(arms, shade(colour, 0.15), 6),
        stroke("M0 0V-54", shade(colour, 0.15), 9),
        stroke("M-1.5 0V-54M-13-27V-38M11-35V-44", colour, 3),
        stroke("M-2 0V-54M2.5 0V-52", shade(colour, 0.35), 0.5),
    ]


def background():
    floor = land.Ridge(262, 258, 264, 266, 260, 256)
    inner_arch = (
        "M-2-64Q-24-62-27-40-30-18-20 0H-34Q-39-30-34-50-24-74 8-68ZM30-80Q40-40 36 0H70V-80Z"
    )
    return [
        sky.gradient("#2b6fb5", "#5aa5d2", (0.7, "#b9cfd2"), (1, "#ffd9a0")),
        sky.sun(318, 205, 15),
        sky.streaks([(400, 62, 1.3), (250, 100, 0.7), (520, 118, -0.8)], "#fff0dc"),
        copies(path(MESA, "#c99cab"), [(20, 246, 1), (258, 246, 0.55), (385, 246, -0.7)]),
        copies(path(BUTTE, "#c99cab"), [(340, 246, 0.36), (500, 246, -0.7)]),
        land.mist(195, 246, "#fbcfa0"),
        copies(mesa("#dc9070"), [(545, 254, 1.25), (232, 252, 0.5)]),
        land.Ridge(246, 248, 247, 250, 246).fill("#f2b87e", "#e39a62"),
        place(128, 260, butte("#dd7a45"), scale=1.5),
        place(422, 262, rock(ARCH, "#e2864c", inner_arch), scale=0.92),
        land.mist(225, 268, "#f6b880", 0.5),
        floor.fill("#d9844e", "#b9603e", "#f2a968"),
        strew(plants.bush("#8a9a56"), floor.points(0, 568, 11, 10), 0.25, 0.45),
        copies(saguaro("#4f9a5c"), [(34, 280, 1.25), (268, 268, -0.5), (492, 276, 0.75)]),
        copies(land.boulder("#b8603f"), [(62, 278, 1), (356, 277, 0.7), (550, 278, -1.4)]),
        sky.birds(238, 128, "#4a3a5c", 0.8),
    ]


def ground(strip):
    fossil = stroke("M0 0a1 1 0 0 1 2 0 2 2 0 0 1-4 0 3 3 0 0 1 6 0 4 4 0 0 1-8 0", "#e9b088", 0.9)
    return [
        strip.strata("#b5532f", "#cf7040", "#963f2e", "#ad5836", "#6e2f2e"),
        strip.strew(fossil, 5, 26, 38),
        strip.sand("#f0ac62"),
        strip.strew(plants.tuft("#9a9a4a"), 7, 4, 10),
    ]


def ball():
    return leather(
        "#fdf1d8",
        band(0, 34, "#12a5a8"),
        band(0, 9, "#fdf1d8", 8, 9),
        [band(side * 24, 6, "#3a2a30") for side in (-1, 1)],
        [band(side * 44, 10, "#f0a030", 6, 9) for side in (-1, 1)],
    )
