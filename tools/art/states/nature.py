"""Trees and landforms. Each stands on the origin, about 10 high, lit from the left."""

from tools.art.svg import circle, ellipse, mix, path, stroke

BARK = "#7a4e2d"


def shade(colour):
    return mix(colour, "#1d2547", 0.27)


def shadow(radius):
    return ellipse(0.6, 0, radius, radius * 0.27, "#1d2547", opacity=0.18)


def mountain(rock, snowy=True):
    cap = [
        path("M0-9 2.4-5.5 1.3-5.9.2-4.7-.9-5.9-2.5-5.2Z", "#fff"),
        path("M0-9 2.4-5.5 1.3-5.9.2-4.7-.3-6.4Z", "#d3e2f5"),
    ]
    return [
        path("M-6.6 0-4.4-4.6-3.2-4.1 0-9 3.4-4.1 4.6-3.6 6.4 0Q0 1.4-6.6 0Z", rock),
        path("M0-9 3.4-4.1 4.6-3.6 6.4 0Q3.5.8 .6.7L1.8-2.5-.3-6.4Z", shade(rock)),
        cap if snowy else None,
    ]


def hill(colour):
    return [
        path("M-7 0Q-3-7 0-6.5T7 0Q0 1.4-7 0Z", colour),
        path("M0-6.5Q3-6 7 0Q4 .7 1.5.7Q3-3 0-6.5Z", shade(colour)),
    ]


def fir(colour, snowy=False):
    return [
        shadow(3.6),
        stroke("M0 0V-2", BARK, 1.2),
        path("M0-11 2.7-6.8H1.7L4-2Q0-.8-4-2L-1.7-6.8H-2.7Z", colour),
        path("M0-11 2.7-6.8H1.7L4-2Q2-1.4 0-1.4Z", shade(colour)),
        path("M0-11.2 2.1-7.8 .7-8.2 0-7.3-.8-8.2-2.1-7.8Z", "#fff") if snowy else None,
    ]


def tree(colour):
    crown = "M-2-2.4A2.7 2.7 0 0 1-3.2-7.2A3.25 3.25 0 0 1 3.2-7.2A2.7 2.7 0 0 1 2-2.4Z"
    return [
        shadow(3.8),
        stroke("M0 0V-3", BARK, 1.4),
        path(crown, shade(colour)),
        circle(-0.4, -7.2, 2.8, colour),
        circle(-2, -5.2, 2.2, colour),
        circle(0.8, -5.4, 2.1, colour),
        circle(-1.3, -8, 1, mix(colour, "#fffbd0", 0.4)),
    ]


def cypress(colour):
    return [
        shadow(2.6),
        path("M0-11Q4.4-1 0 0-4.4-1 0-11Z", colour),
        path("M0-11Q4.4-1 0 0Z", shade(colour)),
    ]


PALM = [
    shadow(3.4),
    stroke("M-.6 0Q-1-4 .4-7.4", "#94622f", 1.2),
    path("M.4-7.6Q-3.6-8.4-4.4-3.8-2.4-6.4 .4-7 3-6.4 4.6-3.6 4.6-8.4 .4-7.6Z", "#1c7a44"),
    path("M.4-7Q-1-11.4-5-8.4-2-8.4 .4-7 3-8.4 5.6-8.2 2-11.6 .4-7Z", "#2fa352"),
]

CACTUS = [
    shadow(3),
    stroke("M0-3Q-3-3-3-6M0-4.4Q3-4.4 3-7.4", "#2f7d4b", 1.5),
    stroke("M0-.6V-8.8", "#3f9b58", 2.1),
]

ACACIA = [
    shadow(4.4),
    stroke("M0 0V-3L-2.4-6M0-3 2.4-6", BARK, 1),
    path("M-6-5.6Q-5-9 0-9T6-5.6Q0-4.6-6-5.6Z", "#4d7f33"),
    path("M-5.4-6.8Q-4-9 0-9T4.4-7.6Z", "#6c9f3c"),
]

BAOBAB = [
    shadow(3.6),
    stroke("M0-6-3.4-8.4M0-6V-9.4M0-6 3.4-8.4", "#8a5536", 1),
    path("M-2 0Q-2.4-4-1.2-7H1.2Q2.4-4 2 0Z", "#8a5536"),
    [ellipse(x, y, 2.2, 1.2, "#357f41") for x, y in ((-3.4, -8.8), (0, -10), (3.4, -8.8))],
]


def dune(sand):
    return [
        path("M-8 0Q-3.5-1.5 0-4.8 3.5-1.5 8 0 0 1-8 0Z", mix(sand, "#fff8dc", 0.5)),
        path("M0-4.8Q3.5-1.5 8 0 3 .6-1 .5 2.4-1.6 0-4.8Z", mix(sand, "#a4502a", 0.35)),
    ]


MESA = [
    shadow(6.4),
    path("M-6.4 0-4-2.6-3.4-7H3.2L4-2.6 6.4 0Q0 1.2-6.4 0Z", "#c8532f"),
    path("M1-7H3.2L4-2.6 6.4 0 2 .6 1.4-2.6Z", "#993d2b"),
    stroke("M-3.6-4.6H3.4M-4-2.7H3.8", "#f2a065", 0.45),
    ellipse(-0.1, -7, 3.3, 0.7, "#f7b673"),
]

ICE = [
    path("M-6 0-4-4.4-2-3.6 0-7.4 3-5 6 0Q0 1-6 0Z", "#fff"),
    path("M0-7.4 3-5 6 0 0 .5 1-3ZM-4-4.4-2-3.6-2.6 .4Z", "#9ccdf0"),
]


def field(crop):
    furrows = "".join(f"M{x}-4.4l-2.4 3.8" for x in (-2.6, 0, 2.6, 5.2))
    return [
        path("M-4-5H7L4 0H-7Z", crop, stroke=crop, stroke_linejoin="round"),
        stroke(furrows, shade(crop), 0.7, opacity=0.6),
    ]
