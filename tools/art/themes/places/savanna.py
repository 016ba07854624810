"""Giraffes and elephants against the setting sun, below Kilimanjaro."""

from tools.art.svg import clip, ellipse, group, linear, path, place
from tools.art.themes import animals, land, plants, sky
from tools.art.themes.balls import band, leather
from tools.art.themes.paint import copies, scatter, strew

DUSK = "#43203a"


def kilimanjaro():
    outline = "M-170 0Q-80-26-34-76L-20-81-6-78 12-81 30-75Q76-28 180 0Z"
    snow = "M-60-90H60V-52L44-56 36-48 27-60 18-46 9-60-2-49-11-62-24-49-28-60-44-52-60-50Z"
    shadow = path("M12-82 20-56 14-44 46-16 40 0H190V-82Z", "#5a2a6a", opacity=0.25)
    details = group(path(snow, "#ffdcd0"), shadow, clip_path=clip(path(outline)))
    return [path(outline, linear("#9a4c7c", "#d9706a")), details]


def background():
    plain = land.Ridge(244, 242, 245, 243, 246, 242)
    near = land.Ridge(258, 262, 264, 262, 265, 258)
    acacia = plants.parasol("#4a2c38", DUSK)
    return [
        sky.gradient("#4a2a72", (0.34, "#84468f"), (0.62, "#d2787c"), (0.82, "#ff9c4c"), "#ffd070"),
        sky.sun(168, 204, 50, linear("#fff6c0", "#ffc850"), "#ffc866"),
        sky.streaks([(420, 74, 1.4), (270, 122, 0.8), (60, 104, -0.9), (520, 130, 0.7)], "#ffb08a"),
        place(410, 244, kilimanjaro(), scale=1.08),
        land.mist(205, 246, "#ffb060", 0.7),
        strew(plants.parasol("#c2644e", "#c2644e"), plain.points(0, 568, 9), 0.2, 0.36),
        plain.fill("#e8903e", "#b85a34"),
        ellipse(200, 253, 70, 3.5, linear("#ffe9a0", "#ffb458")),
        copies(
            animals.elephant("#6a3040"), [(372, 260, -0.85), (404, 261, -0.48), (440, 259, -0.7)]
        ),
        near.fill("#8f4634", "#5c2c36", "#d9803c"),
        copies(animals.giraffe(DUSK), [(158, 265, 1.2), (200, 266, 0.75)]),
        copies(acacia, [(66, 268, 2.2), (528, 268, -1.7)]),
        strew(plants.tuft("#5c2c36"), scatter(0, 270, 568, 278, 44), 0.8, 1.6),
        sky.birds(238, 160, DUSK, 0.8),
    ]


def ground(strip):
    return [
        strip.soil("#7c3c2c"),
        strip.turf("#d2a03a"),
        strip.strew(plants.tuft("#f0c65a"), 16, 3, 12),
    ]


def ball():
    stripes = [band(latitude, 9, "#23202c", 7, 4 + latitude % 3) for latitude in range(-62, 63, 20)]
    return leather("#fffaf0", stripes)
