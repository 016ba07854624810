"""The pyramids and the sphinx at dusk."""

from tools.art.svg import clip, group, linear, mix, path, place, stroke
from tools.art.themes import animals, land, plants, sky
from tools.art.themes.balls import EIGHT, SIX, disc, leather, regular, stamp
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
    stone, dark = "#eaa562", "#a85c58"
    return [
        path("M-20 0V-28Q4-24 26-25 46-26 48-8L50 0Z", linear(stone, dark)),
        path("M22 0Q20-16 34-17 46-16 46 0Z", mix(stone, dark, 0.3)),
        path("M-56 0Q-57-7-50-7H-34Q-36-22-30-30H-10Q-6-14-10-7L-4 0Z", linear(stone, "#cf8458")),
        stroke("M-53-3V0M-50-3V0M-44-3.5H-14", dark, 0.7),
        path("M-38-28-35-48Q-26-58-15-50L-5-29-17-24-22-31-31-24Z", two_tone("#f2bc6c", dark, 0.6)),
        stroke("M-19-47-14-49M-18-42-11-43M-17-37-9-37M-17-31-7-31", "#4a4a8c", 1.3),
        path("M-34-47H-21V-36Q-23-30-28-30-33-31-34-37L-36-38Z", "#fbcd8c"),
        stroke("M-33-42h2.5M-27-42h3M-31-34.5h3.5M-28.5-30v3.5M-28-48v-4", "#7a4048", 1.1),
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
        copies(plants.palm("#33485c", "#4e2f4c"), [(14, 280, 1.1), (552, 280, -1.4), (520, 280, -0.95)]),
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
        "#f9c838",
        stamp(EIGHT, regular(3, 40, 60), "#1c3a9a"),
        stamp(EIGHT, regular(3, 20, 60), "#3fd6cc"),
        stamp(SIX, disc(8), "#fff6dc"),
    )
