"""The pyramids and the sphinx at dusk."""

from tools.art.svg import clip, ellipse, group, linear, mix, path, place, stroke
from tools.art.themes import animals, land, plants, sky
from tools.art.themes.balls import TWELVE, TWENTY, disc, leather, regular, stamp
from tools.art.themes.paint import copies, repeated, scatter, shade, tint, two_tone


def pyramid(light="#f7b468", dark="#94527a"):
    outline = "M-100 0 0-104 96 0Z"
    courses = "".join(f"M-100 {y}H{(y + 104) * 0.27:.0f}L100 {y - 3}" for y in range(-88, 0, 8))
    blocks = [(x, y // 8 * 8) for x, y in scatter(-80, -70, 6, -2, 22)]
    details = [
        stroke(courses, "#6a3058", 0.6, opacity=0.3),
        path(repeated("h7v8h-7z", blocks), "#b8604a", opacity=0.16),
    ]
    return [
        path(outline, linear(tint(light), light, mix(light, dark, 0.25))),
        path("M0-104 96 0H28Z", linear(shade(dark, 0.1), dark)),
        group(details, clip_path=clip(path(outline))),
        path("M0-104-14-89H4Z", "#fff0b8"),
    ]


def sphinx():
    lit, stone, dark = "#ffd596", "#c9785c", "#7c406a"
    haunch = "M20 0Q18-17 33-18 46-17 46-5H50V0Z"
    return [
        ellipse(14, 1, 66, 3.5, dark, opacity=0.45),
        path("M-20 0V-29Q4-22 26-26 47-27 49-6V0Z", linear(stone, dark)),
        stroke("M-8-27Q8-23 26-26 42-27 47-14", lit, 1.2),
        stroke("M-6-17H22M-6-10H18", dark, 0.6, opacity=0.5),
        path(haunch, linear("#e09868", "#9c5464")),
        path("M-46-4Q-46-10-40-10H-26V-4Z", dark),
        path("M-58 0Q-59-7-52-7H-34Q-37-22-31-30H-10Q-6-14-10-7L-4 0Z", linear(lit, "#b06460")),
        stroke("M-55-3V0M-52-3V0M-58 .4H-4", dark, 0.8),
        path("M-41-28-36-48Q-27-58-16-50L-5-29-17-22-22-31-32-22Z", two_tone("#eaa84c", "#a05c54")),
        stroke(
            "M-20-47-15-49M-19-42-12-43M-18-37-10-37M-18-31-8-31M-39-31h4M-38-37h2", "#3c3c84", 1.5
        ),
        path("M-34-47H-21V-36Q-23-30-28-30-33-31-34-37Z", two_tone(lit, "#e6a470", 0.75)),
        stroke("M-32.5-42h2.5M-26.5-42h3M-28.5-41-29.5-37.5h1.5M-30-34.5h3.5", dark, 0.9),
        stroke("M-28-29.5v3.5M-28-48v-4M-34-47.5h13", "#3c3c84", 1.5),
    ]


def background():
    return [
        sky.gradient("#1f2468", (0.3, "#4c3a8e"), (0.58, "#a8548e"), (0.8, "#f5886a"), "#ffd08a"),
        sky.stars(46, 110),
        sky.sun(34, 222, 20, "#fff0b8", "#ffbe78"),
        sky.streaks([(400, 128, 1.2), (70, 150, 0.8), (520, 170, -0.7)], "#ffa890"),
        land.Ridge(242, 240, 236, 242, 234, 238).fill("#d9807a", "#f0a070"),
        place(340, 246, pyramid("#eba078", "#ad6486"), scale=0.46),
        place(262, 250, pyramid("#f2aa70", "#a05a80"), scale=0.78),
        land.Ridge(250, 248, 250, 246, 244, 248).fill("#eea064", "#d07c5c"),
        path("M170 256 274 254 400 262 230 266Z", "#8a4870", opacity=0.35),
        place(148, 257, pyramid(), scale=1.28),
        land.Ridge(256, 260, 266, 264, 258, 256).fill("#e0905a", "#b86452", "#ffc27c"),
        place(440, 266, sphinx(), scale=1.12),
        copies(animals.camel("#5a2c50", "#2fa8a8"), [(252, 270, 0.62), (284, 271, 0.62)]),
        copies(
            plants.palm("#33485c", "#4e2f4c"), [(14, 280, 1.1), (552, 280, -1.4), (520, 280, -0.95)]
        ),
        copies(plants.agave("#33485c"), [(36, 278, 0.8), (536, 278, 1.1)]),
    ]


def ground(strip):
    signs = (
        "M-34 7V-1M-38 0H-30M-34-1C-40-9-28-9-34-1M-22-1Q-15-7-8-1-15 3-22-1M-15-2v1M-16 2-19 7"
        "M0-3l3-2 3 2 3-2 3 2M0 3l3-2 3 2 3-2 3 2M20 6 27-6 34 6Z"
    )
    carving = stroke(signs, "#f6c878", 1.3)
    return [strip.frieze("#a05c48", carving, 82, "#2fa8a8"), strip.sand("#f5bc6c")]


def ball():
    return leather(
        "#1c3a9a",
        stamp(TWENTY, regular(3, 25, 60), "#fbc838"),
        stamp(TWELVE, disc(8), "#3fe0d2"),
    )
