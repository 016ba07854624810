"""Neon hotels, palms and a lifeguard's hut at sundown."""

from tools.art.svg import linear, mix, path, place, polar, polygon, rect, star_points, stroke
from tools.art.themes import animals, land, plants, sky
from tools.art.themes.balls import FRONT, disc, leather, stamp
from tools.art.themes.buildings import arches, block, panes, pennant, sailing_boat, skyline, spire
from tools.art.themes.paint import copies, shade, tint, two_tone

OCEAN = 232


def neon(data, colour):
    return [stroke(data, colour, 3.6, opacity=0.55), stroke(data, tint(colour, 0.7), 1.1)]


def hotel(wall, light, storeys):
    height = storeys * 14 + 6
    tops = range(-height + 8, -14, 14)
    brows = "".join(f"M-31 {y - 2}H-9M9 {y - 2}H31" for y in tops)
    return [
        rect(-30, -height, 60, height + 6, linear(wall, mix(wall, "#c850b4", 0.35)), rx=5),
        [
            block(0, 0, w, height + h, two_tone(shade(wall, 0.42), at=0.8))
            for w, h in ((24, 7), (14, 16))
        ],
        spire(0, -height - 16, 4, 16, tint(wall, 0.5)),
        panes([-24, -17, 17, 24], tops, 5, 6.5, "#4c3a8c"),
        panes([-24, -17, 17, 24], tops, 5, 6.5, "#ffe6a0", 0.55),
        neon(brows + f"M-3-20V{-height - 11}M3-20V{-height - 11}", light),
        arches([0], [0], 11, 13, "#ffe6a0"),
        neon("M-14-15H14", light),
    ]


def lifeguard_hut():
    return [
        stroke("M-12-16-15 0M12-16 15 0M-14-3 12-15M14-3-12-15M-20-17-40 0", "#7a4c8c", 1.8),
        block(0, -17, 28, 22, two_tone("#ffd24a", at=0.8)),
        panes([0], [-24, -20], 28, 2, "#ff6aa0"),
        panes([-7, 4], [-35], 8, 8, "#3f5ca8"),
        path("M-20-38Q0-52 20-38Z", two_tone("#2fd2c8", at=0.7)),
        stroke("M-21-16H21M-21-16V-25H-14M21-16V-25H14", "#fff", 1.5),
        pennant(0, -44, "#ffe45c", "#fff"),
    ]


def background():
    palm = plants.palm("#3a2a78", "#46286c")
    hotels = [(196, "#ffd2a8", "#5cf0ff", 3), (56, "#8fe6dc", "#ff5cc0", 4)]
    hotels.append((126, "#ffb0d0", "#3cf0e6", 6))
    return [
        sky.gradient("#2c1f84", (0.3, "#7434b0"), (0.6, "#dc4ca8"), (0.84, "#ff8c8c"), "#ffcc8a"),
        sky.stars(24, 70),
        sky.sun(346, 218, 34, linear("#fff6b0", "#ffa070"), "#ffb494"),
        sky.streaks([(390, 200, 0.9), (300, 84, 1.1), (480, 130, -1)], "#ffa0c4"),
        skyline(0, 250, OCEAN, 22, 64, "#b054b0", "#f6a0d0", 7, 0.25),
        land.water(OCEAN, "#e670b0", "#24b8cc"),
        land.glitter(346, OCEAN, 262, "#fff0b8", 28),
        land.ripples(OCEAN, 262, "#ffd2e6", count=30),
        place(268, 240, sailing_boat("#46286c", "#ffdce6"), scale=0.5),
        land.Ridge(246, 248, 254, 263, 264, 260, 256).fill("#f6b8a8", "#cc84a0", "#fff0f0"),
        [place(x, 258, hotel(wall, light, storeys)) for x, wall, light, storeys in hotels],
        copies(plants.bush("#2f6c84"), [(x, 264, 0.65) for x in (24, 90, 162, 228)]),
        place(446, 270, lifeguard_hut(), scale=1.1),
        copies(animals.flamingo("#f22c84"), [(282, 273, 0.8), (308, 273, -0.68)]),
        copies(palm, [(6, 280, 1.6), (232, 276, 0.95), (560, 280, -1.85), (514, 278, 1.15)]),
        copies(plants.agave("#3a2a78"), [(530, 278, 1.3), (556, 278, 1.6)]),
    ]


def ground(strip):
    starfish = polygon(star_points(0, 0, 4, 1.7, turn=14), "#ff7c8c")
    shell = [path("M0 3-4.5-1Q0-7 4.5-1Z", "#ffe6e6"), stroke("M-2-2 0 3 2-2", "#e6a0b4", 0.5)]
    return [
        strip.strata("#c9849c", "#ac6c98", "#8a548f", "#643f84"),
        strip.strew(shell, 9, 22, 40),
        strip.sand("#ffdcb8"),
        strip.strew(starfish, 6, 6, 10),
    ]


def ball():
    colours = ["#19d2d2", "#ffe03c", "#7a4ce6"]
    gores = [
        stamp(FRONT, [[(0, 0), *(polar(0, 0, 115, i * 120 + a) for a in range(0, 61, 10))]], colour)
        for i, colour in enumerate(colours)
    ]
    return leather("#fff", gores, stamp(FRONT, disc(15), "#fff"), stamp(FRONT, disc(9), "#ff8cc8"))
