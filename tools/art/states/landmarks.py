"""The states' sights. Each stands on the origin, about 10 high, lit from the left."""

from tools.art.states.nature import shade, shadow
from tools.art.svg import circle, ellipse, group, path, place, polar, polygon, rect, stroke

STONE = "#fff6e4"
DARK = "#4b3a4a"
GOLD = "#ffd24d"


def block(x, width, height, colour):
    """A wall centred on x, with its shaded side."""
    return [
        rect(x - width / 2, -height, width, height, colour),
        rect(x + width * 0.2, -height, width * 0.3, height, shade(colour), opacity=0.7),
    ]


def spire(x, y, width, height, colour):
    tip, right = (x, y - height), (x + width / 2, y)
    return [
        polygon([(x - width / 2, y), tip, right], colour),
        polygon([(x + width * 0.15, y), tip, right], shade(colour)),
    ]


def dome(x, y, scale, colour):
    onion = path("M-1.4 0C-3.4-2.4-.6-3.2 0-5 .6-3.2 3.4-2.4 1.4 0Z", colour)
    side = path("M0-5C.6-3.2 3.4-2.4 1.4 0H.5Q1.6-2 0-5Z", shade(colour), opacity=0.6)
    return place(x, y, onion, side, scale=scale)


def arch(x, y, width, height, colour=DARK):
    return path(f"M{x - width / 2:g} {y}v{width / 2 - height:g}a.1.1 0 0 1 {width} 0V{y}Z", colour)


def castle(wall, roof):
    towers = ((0, 2.6, 7), (-3.4, 2, 4.8), (3.4, 2, 4.2))
    return [
        shadow(5.6),
        block(0, 7, 3, shade(wall)),
        [[block(x, w, h, wall), spire(x, -h, w + 1, 3.2, roof)] for x, w, h in towers],
        [arch(x, 2 - h, 0.7, 1.3) for x, _, h in towers],
        arch(0, 0, 1.3, 2.2),
    ]


def cabin(wall, roof):
    return [
        shadow(4.8),
        rect(0, -3.2, 4, 3.2, shade(wall)),
        path("M-4 0V-3.2L-1.8-6 .4-3.2V0Z", wall),
        path("M-1.8-6.2H2.4L4.7-3H.6Z", roof),
        stroke("M-4.3-3-1.8-6.1 .6-3", "#fff", 0.45),
        path("M-2.5 0V-2.3H-1.1V0ZM1.5-2.2H3V-1H1.5Z", "#ffe9a8"),
    ]


PYRAMIDS = [shadow(7), spire(3.6, -0.8, 7, 4.8, "#e09a3c"), spire(-1.4, 0, 10, 7.2, "#eeac48")]

STEP_PYRAMID = [
    shadow(5),
    [block(0, 9 - 2 * i, 1.3 * (i + 1), "#e9d8ae") for i in range(3, -1, -1)],
    path("M-1.1 0-.6-5.2H.6L1.1 0Z", "#a88d66"),
]

IRON_TOWER = [
    shadow(4),
    path("M0-12Q.6-4 3.8 0H2Q0-3.4-2 0H-3.8Q-.6-4 0-12ZM0-6.2-.7-3.6H.7Z", "#574452"),
    stroke("M-2.3-3H2.3M-1.2-6.4H1.2M0-12V-9", "#574452", 0.6),
]

CLOCK_TOWER = [
    shadow(4.6),
    block(2.4, 4, 2.8, "#d9b06a"),
    block(-1, 2.8, 8.2, "#f0cd86"),
    spire(-1, -8.2, 3.4, 3.4, "#56628a"),
    circle(-1, -6.6, 1.1, "#fff"),
    stroke("M-1-7.3V-6.6H-.4M-1.6-4.6V-1M-.6-4.6V-1M1.4-2v1.2m1-1.2v1.2m1-1.2v1.2", DARK, 0.25),
]

SKYSCRAPERS = [
    shadow(5.4),
    block(3, 3, 6.4, "#5d86c9"),
    stroke("M0-11.6V-9", "#e9f0fb", 0.4),
    block(0, 1.6, 9.6, "#e9f0fb"),
    block(0, 3, 8, "#e9f0fb"),
    block(-3, 3, 5, "#d9694f"),
    stroke("M-3.8-1v-3m1 0v3M-.8-1v-6m1 0v6M2.3-1v-4m1 0v4", DARK, 0.4, stroke_dasharray=".2 .8"),
]

ROCKET = [
    shadow(3.6),
    path("M-1.4-4.4Q-3.4-2.6-3 0L0-2 3 0Q3.4-2.6 1.4-4.4Z", "#e2483d"),
    path("M0-10.4Q3-7 1.3-1H-1.3Q-3-7 0-10.4Z", "#fff"),
    path("M0-10.4Q1.1-9.1 1.5-7.8H-1.5Q-1.1-9.1 0-10.4Z", "#e2483d"),
    circle(0, -5.8, 0.85, "#3d7fd0"),
]

LEANING_TOWER = [
    shadow(3.4),
    group(
        block(0, 2.4, 9.8, STONE),
        block(0, 3.6, 8.2, STONE),
        [arch(x, y, 0.55, 1.2, "#8d7a78") for x in (-1, 0, 1) for y in (-0.5, -2.5, -4.5, -6.5)],
        transform="rotate(9)",
    ),
]

WINDMILL = [
    shadow(3.6),
    block(0, 4, 5.4, STONE),
    spire(0, -5.4, 4.8, 2.4, "#56506a"),
    arch(-0.3, 0, 1.2, 2),
    [place(0, -5.8, path("M0 0V-4.6H1.3V-1.2H0", "#b5562f"), rotate=a) for a in range(35, 360, 90)],
]

TEMPLE = [
    shadow(5.8),
    rect(-4, -5, 8, 4.4, "#8892ad"),
    [rect(x - 0.5, -5, 1, 4.4, "#fff") for x in (-3.6, -1.8, 0, 1.8, 3.6)],
    path("M-5 0V-.9H5V0ZM-4.7-4.7V-5.6L0-7.8 4.7-5.6V-4.7Z", STONE),
    path("M-2.6-5.7 0-6.9 2.6-5.7Z", "#d9c7a8"),
]

MAUSOLEUM = [
    shadow(6),
    [[block(x, 0.8, 5.4, "#fff"), dome(x, -5.4, 0.3, "#fff")] for x in (-4.8, 4.8)],
    dome(0, -3.8, 1.1, "#fff"),
    block(0, 7, 3.8, STONE),
    [arch(x, 0, w, h, "#8d7a98") for x, w, h in ((0, 1.8, 3), (-2.3, 0.9, 2), (2.3, 0.9, 2))],
]

CATHEDRAL = [
    shadow(5.4),
    [
        [block(x, 2.4, h, "#d5543f"), dome(x, -h, 0.85, colour), arch(x, 1.9 - h, 0.8, 1.4, STONE)]
        for x, h, colour in ((0, 6.4, GOLD), (-2.8, 3.8, "#2fae74"), (2.8, 3.8, "#3d7fd0"))
    ],
    arch(0, 0, 1.3, 2.2),
]

_STOREY = [
    block(0, 4.6, 2.2, "#c9302c"),
    arch(0, 0, 1.1, 1.5, GOLD),
    path("M-4.6-2.8Q-2.6-2.4-1.6-4H1.6Q2.6-2.4 4.6-2.8 4-1.8 3-1.8H-3Q-4-1.8-4.6-2.8Z", "#27605c"),
]

PAGODA = [
    shadow(4.8),
    stroke("M0-11V-9", GOLD, 0.5),
    [place(0, y, _STOREY, scale=scale) for y, scale in ((0, 1), (-3.7, 0.8), (-6.7, 0.62))],
]

MOSQUE = [
    shadow(5.6),
    dome(-1, -3.2, 1.1, "#2db5b0"),
    block(-1, 6.4, 3.2, STONE),
    block(3.6, 1.4, 7, STONE),
    dome(3.6, -7, 0.45, GOLD),
    [arch(x, 0, 1.1, 2.2, "#8d6a58") for x in (-2.9, -1, 0.9)],
]

IGLOO = [
    shadow(5),
    path("M-4.4 0A4.4 5 0 0 1 4.4 0Z", "#fff", stroke="#6fa8d6", stroke_width=0.35),
    stroke("M-4.1-1.7H4.1M-3.2-3.4H3.2M0-3.4V-5M-1.5-3.4v1.7m3-1.7v1.7M2.6-1.7V0", "#8fc0e6", 0.3),
    arch(-1, 0, 2.2, 2.6, "#35598c"),
]

RED_ROCK = [
    shadow(7),
    path("M-7 0Q-6-4.6-3.6-4.6L3.6-4.2Q6-4 7 0Q0 1-7 0Z", "#b8402a"),
    stroke("M-3.6-3.6-4.4-.6M-1-3.6-1.3-.4M1.8-3.4 2.2-.4M4.2-3.2 5-.6", "#8c2f26", 0.5),
]

_SAIL = path("M-3 0Q-2.6-4.6 2.4-6 1-3 2 0Z", "#fff", stroke="#9fb0c9", stroke_width=0.25)

SAIL_HALL = [
    shadow(6),
    [place(x, -1, _SAIL, scale=scale) for x, scale in ((-2.4, 0.8), (0.2, 1), (3, 0.65))],
    block(0, 10.4, 1.1, "#b98762"),
]

STATUE = [
    path("M-4.6 0Q-3-5.4 0-5.4T4.6 0Q0 1-4.6 0Z", "#7c8a78"),
    path("M0-5.4Q3-5.4 4.6 0L1.4 .5Q2-3 0-5.4Z", shade("#7c8a78")),
    stroke("M-2.6-8.8H2.6", "#fff", 0.8),
    path("M-.8-5V-9H.8V-5Z", "#fff"),
    circle(0, -9.9, 0.7, "#fff"),
]

LIGHTHOUSE = [
    shadow(3),
    path("M-2 0-1.2-7H1.2L2 0Z", "#fff"),
    path("M-1.8-1.6-1.6-3.2H1.6L1.8-1.6ZM-1.5-4.6-1.3-6H1.3L1.5-4.6Z", "#e2483d"),
    rect(-0.9, -8.4, 1.8, 1.4, GOLD),
    spire(0, -8.4, 3, 1.6, "#e2483d"),
]

PITCH = [
    rect(-10, -9, 20, 10, "#2f9a45", rx=0.8),
    [rect(x, -8.2, 2.3, 8.4, "#41ad52") for x in (-9.2, -4.6, 0, 4.6)],
    stroke("M-9.2-8.2H9.2V.2H-9.2ZM0-8.2V.2", "#fff", 0.3),
    stroke("M-9.2-6.2h2.6v4.4h-2.6M9.2-6.2H6.6v4.4h2.6", "#fff", 0.3),
    ellipse(0, -4, 1.7, 1.6, "none", stroke="#fff", stroke_width=0.3),
]


def _pentagon(x, y, radius, turn):
    return polygon([polar(x, y, radius, turn + 72 * i) for i in range(5)], "#23803c")


# Woods that turn the round islet off Home's toe into a football.
BALL_PANELS = [
    _pentagon(0, 0, 1.9, 0),
    [_pentagon(*polar(0, 0, 4.6, angle), 1.3, angle + 180) for angle in range(0, 360, 72)],
]

# Footpaths across the instep of boot-shaped Home.
LACES = [stroke(f"M{i * 3.4 - 5.4:g} {i * 1.7 - 3.4:g}l-1.8 3.2", STONE, 1) for i in range(5)]
