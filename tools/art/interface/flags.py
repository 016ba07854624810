"""The languages' flags, in the order of their ids."""

from tools.art.interface.style import INK, WHITE, mirrored, within
from tools.art.svg import circle, linear, path, place, rect, write

WIDTH, HEIGHT = 100, 80


def upright(*colours):
    return [rect(i * WIDTH / 3, 0, WIDTH, HEIGHT, colour) for i, colour in enumerate(colours)]


def level(*colours):
    band = HEIGHT / len(colours)
    return [rect(0, i * band, WIDTH, HEIGHT, colour) for i, colour in enumerate(colours)]


def united_kingdom():
    red = "#d4202f"
    arms = "M-50-37.5 0 2.5M50-42.5 0-2.5"
    return [
        rect(0, 0, WIDTH, HEIGHT, "#1b3b8f"),
        path("M0 0 100 80M100 0 0 80", stroke=WHITE, stroke_width=14),
        [place(50, 40, path(arms, stroke=red, stroke_width=4.5), rotate=turn) for turn in (0, 180)],
        path("M50 0V80M0 40H100", stroke=WHITE, stroke_width=23),
        path("M50 0V80M0 40H100", stroke=red, stroke_width=14),
    ]


def spain():
    red, yellow = "#cf1f2a", "#ffc81e"
    arms = [
        path("M-7-6H7V5A7 7 0 0 1-7 5Z", "#f4efe6", stroke="#8a5a12", stroke_width=0.8),
        path("M-7-6H0V2H-7ZM0 2H7V5A7 7 0 0 1 0 12Z", red),
        circle(0, 2, 2, "#1b3b8f"),
        path("M-5-7.5-7-13-3-11 0-15 3-11 7-13 5-7.5Z", red),
        mirrored(rect(10, -5, 2.6, 15, "#f4efe6"), rect(9, 1, 4.6, 2.4, red)),
        mirrored(rect(9, -7, 4.6, 2, "#b07a18"), rect(9, 10, 4.6, 2, "#1b3b8f")),
    ]
    return [level(red, yellow, yellow, red), place(32, 41, arms)]


def draw():
    cloths = (
        united_kingdom(),
        upright("#12964c", WHITE, "#d6293a"),
        spain(),
        upright("#1b46a5", WHITE, "#e8303c"),
        level("#1c1c22", "#e0201f", "#ffcc12"),
        upright("#16389a", "#fcd116", "#d21e2c"),
    )
    edge = rect(3, 3, WIDTH - 6, HEIGHT - 6, rx=9)
    folds = ((0, WHITE, 0.25), (0.3, WHITE, 0), (0.3, INK, 0), (0.5, INK, 0.12), (0.7, INK, 0))
    light = rect(0, 0, WIDTH, HEIGHT, linear(*folds, (1, INK, 0.22), end=(1, 0.6)))
    for language, cloth in enumerate(cloths, 1):
        hem = rect(0.5, 0.5, WIDTH - 1, HEIGHT - 1, "#dfe8f7", rx=11.5)
        write("flags", f"bandiera{language}", WIDTH, HEIGHT, hem, within(edge, cloth, light))
