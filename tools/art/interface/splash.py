"""The full-screen pictures: backdrop, sea, curtain and start-up screens."""

import random

from tools.art.interface import fennec, logos
from tools.art.interface.props import ball, flame, sparkle, star
from tools.art.interface.style import ACCENT, BLUE, GOLD, GREEN, INK, RED, WHITE, face, within
from tools.art.svg import circle, ellipse, linear, path, place, radial, rect, shared, stroke, write

FOLDER = "splash"
WIDTH, HEIGHT = 568, 320


def sheet(fill, width=WIDTH, height=HEIGHT):
    return rect(-1, -1, width + 2, height + 2, fill)


def backdrop():
    glow = ((0.08, WHITE, 0), (0.4, WHITE, 0.07), (1, WHITE, 0))
    beams = radial(*glow, centre=(284, 120), radius=380, absolute=True)
    swells = [
        path(f"M0 {y}C130 {y - rise} 220 {y + 12} 330 {y + 6}S500 {y - rise} 568 {y - 8}V321H0Z")
        for y, rise in ((246, 34), (272, -18), (298, 24))
    ]
    return [
        sheet(radial("#4cb6f2", "#2485da", "#1555ad", centre=(0.5, 0.36), radius=0.8)),
        logos.rays(284, 120, 420, 18, beams),
        place(0, 0, swells, fill="#0d3f96", fill_opacity=0.13),
    ]


def open_sea():
    """Fades in over the backdrop behind the map; faint, since it does not move with the land."""
    chance = random.Random(4)
    ripple = shared(stroke("M-8 0q2 2.4 4 0 2 2.4 4 0 2 2.4 4 0 2 2.4 4 0", WHITE, 0.8))
    ripples = [
        place(x + y % 80 * 0.8 + chance.randint(-14, 14), y + chance.randint(-10, 10), ripple)
        for y in range(20, HEIGHT, 40)
        for x in range(0, WIDTH, 64)
    ]
    water = radial((0, "#4cc8f0"), (0.6, "#2c9fe0"), (1, "#1668bd"), radius=0.75)
    return [sheet(water), place(0, 0, ripples, opacity=0.2)]


def crest():
    disc = circle(0, 0, 66, radial("#6fd0ff", BLUE[1]))
    shirt = path("M-40 70Q-38 34 0 34 38 34 40 70Z", BLUE[2], stroke=INK, stroke_width=2)
    return [
        circle(0, 6, 80, "#050c2b", opacity=0.4),
        circle(0, 0, 77, INK),
        circle(0, 0, 74.5, linear(*GOLD)),
        circle(0, 0, 68, INK),
        disc,
        within(disc, logos.rays(0, 0, 80, 12, WHITE, opacity=0.16), shirt),
        place(0, 4, fennec.head(), scale=0.84),
        ball(0, 70, 19, rim=2),
        [star(side * 104, 6, 14, 1.6) for side in (-1, 1)],
        [star(side * 134, 6, 9, 1.4) for side in (-1, 1)],
    ]


def curtain():
    velvet = linear("#132a7a", "#2a5bd0", "#3a72e4", "#1f46ae", "#132a7a", end=(1, 0))
    folds, x = [], -10
    for width in (44, 34, 50, 38, 46, 32, 48) * 2:
        folds.append(rect(x, -1, width + 0.5, HEIGHT + 2, velvet))
        x += width
    swag = shared(
        path("M0-1H71V16Q35.5 52 0 16Z", "#050c2b", opacity=0.35),
        path("M0-1H71V10Q35.5 44 0 10Z", linear(RED[2], RED[1])),
        stroke("M6 2Q35.5 26 65 2", RED[2], 1.6, opacity=0.7),
        stroke("M0 10Q35.5 44 71 10", ACCENT, 3),
    )
    tassel = shared(stroke("M0 10V28", ACCENT, 1.4), ball(0, 33, 5.5, rim=0.8))
    fringe = "".join(f"M{x} 308V320" for x in range(2, WIDTH, 4))
    return [
        folds,
        sheet(radial((0, "#8fd0ff", 0.35), (0.45, "#2a5bd0", 0), (1, "#050c2b", 0.6), radius=0.7)),
        [place(71 * i, 0, swag) for i in range(8)],
        [place(71 * i, 0, tassel) for i in range(1, 8)],
        rect(0, 306, WIDTH, 15, "#7a4f0e"),
        stroke(fringe, GOLD[1], 2.2),
        rect(0, 300, WIDTH, 8, linear(*GOLD)),
        rect(0, 294, WIDTH, 2, ACCENT),
        place(WIDTH / 2, 166, crest()),
    ]


def night(width, height):
    """The same at every x, so a launch picture narrower than the screen leaves no edge."""
    return sheet(linear("#0a1440", "#173a8f", "#2a78cf"), width, height)


def launch(width, height):
    centre = (width / 2, height / 2 - 32)
    return [
        night(width, height),
        circle(*centre, 125, radial((0, "#6fc0ff", 0.35), (1, "#6fc0ff", 0))),
        place(*centre, logos.weathervane(), scale=1.3),
        logos.makers(width / 2, height / 2 + 82, 44),
        [
            sparkle(centre[0] + dx, centre[1] + dy, size, ACCENT)
            for dx, dy, size in ((-96, -44, 6), (102, 14, 5), (70, -72, 3.5), (-118, 18, 3))
        ],
    ]


def floodlight(x, lean):
    beam = linear((0, WHITE, 0.3), (1, WHITE, 0))
    halo = ((0, WHITE, 0.7), (0.4, WHITE, 0.25), (0.7, WHITE, 0.05), (1, WHITE, 0))
    lamps = [circle(dx, dy, 2.8, "#fffbe0") for dx in (-10, -3.3, 3.3, 10) for dy in (-3.4, 3.4)]
    head = [
        path("M-13 0H13L62 230H-40Z" if lean < 0 else "M-13 0H13L40 230H-62Z", beam),
        rect(-15, -8.5, 30, 17, INK, rx=3),
        circle(0, 0, 30, radial(*halo)),
        lamps,
    ]
    return [rect(x - 1.5, 40, 3, 190, "#101f58"), place(x, 36, head, rotate=lean)]


def stadium():
    """Narrow enough to stay hidden behind the narrowest launch picture."""
    chance = random.Random(9)
    shirts = (ACCENT, WHITE, RED[0], BLUE[0], BLUE[0])
    crowd = [
        circle(x + chance.uniform(-2, 2), y + chance.uniform(-1.5, 1.5), 2.3, chance.choice(shirts))
        for y in range(212, 246, 8)
        for x in range(80 + y % 16 // 2, 490, 8)
    ]
    bowl = path("M72 250Q74 204 110 202H458Q494 204 496 250Z", "#12276b")
    lawn = ellipse(284, 264, 212, 40, face(GREEN))
    stripes = [path(f"M{x} 220h20L{x * 1.5 - 112} 310h-30Z") for x in range(74, 500, 40)]
    return [
        floodlight(106, -24),
        floodlight(462, 24),
        bowl,
        within(bowl, place(0, 0, crowd, opacity=0.55)),
        ellipse(284, 271, 212, 40, GREEN[2]),
        lawn,
        within(lawn, place(0, 0, stripes, fill=GREEN[2], opacity=0.2)),
        ellipse(284, 264, 196, 33, "none", stroke=WHITE, stroke_width=1.5, opacity=0.7),
    ]


def kick_off():
    return [
        night(WIDTH, HEIGHT),
        within(rect(72, 0, 424, HEIGHT), stadium()),
        ellipse(218, 290, 50, 7, "#0b4a1c", opacity=0.45),
        place(222, 234, fennec.striker(), scale=0.82),
        place(404, 172, flame(), rotate=-24, scale=1.5),
        ball(404, 172, 22, rim=2.2),
        place(284, 62, logos.name(), scale=0.6),
    ]


def draw():
    write(FOLDER, "background", WIDTH, HEIGHT, backdrop())
    write(FOLDER, "sfuoco", WIDTH, HEIGHT, open_sea())
    write(FOLDER, "Loading", WIDTH, HEIGHT, curtain())
    write(FOLDER, "mask", 794, 474, sheet(WHITE, 794, 474))
    write(FOLDER, "Default2", WIDTH, HEIGHT, kick_off())
    write(FOLDER, "Default-Landscape", 460, 345, launch(460, 345))
    write(FOLDER, "Default-Portrait", 345, 460, launch(345, 460))
    # Phones keep their launch picture upright; the game turns it a quarter back.
    for name, length in (("Default", 480), ("Default-568h", 568)):
        write(FOLDER, name, HEIGHT, length, place(HEIGHT, 0, launch(length, HEIGHT), rotate=90))
