"""The game's mascot, a fennec in a sweatband."""

from tools.art.interface.style import BLUE, INK, RED, WHITE, face, mirrored, outlined, within
from tools.art.svg import circle, ellipse, linear, path, place, rect, shared, stroke

FUR = "#f9b458"
DARK_FUR = "#e58a2e"
CREAM = "#fff4dc"
LINE = 2.6

_SKULL = (
    "M0-38C22-38 38-27 43-9L57 3 48 7 55 17 42 19C32 34 15 45 0 45-15 45-32 34-42 19"
    "L-55 17-48 7-57 3-43-9C-38-27-22-38 0-38Z"
)


def _ear():
    pink = linear("#f58f86", "#fbbfa6")
    return [
        outlined(
            path("M8-28C16-68 46-96 82-103 97-66 81-20 40 0Z", linear(DARK_FUR, FUR, FUR)),
            width=LINE,
        ),
        path("M21-28C29-58 50-81 75-90 83-62 69-29 41-13Z", CREAM),
        path("M30-34C37-56 52-73 69-81 73-60 63-37 45-24L52-39 41-33 44-48Z", pink),
    ]


def _eye(x):
    return [
        ellipse(x, 3, 8.2, 9.6, INK),
        path(f"M{x - 5.6} 6a5.8 5.8 0 0 0 11.2 0 7 5 0 0 1-11.2 0", "#b5652a"),
        circle(x + 2.6, -1, 3.2, WHITE),
        circle(x - 3, 5, 1.4, WHITE),
    ]


def head():
    """About 180 wide and 150 high with the ears; the origin is between the eyes."""
    skull = path(_SKULL, linear("#fcc56f", FUR))
    markings = [
        mirrored(path("M-1 15C6 15 7 8 9 0 13-14 30-10 32 4 40 6 50 2 60-2V50H-1Z", CREAM)),
        path("M-56 16Q0 58 56 16V50H-56Z", "#f0d5a8", opacity=0.7),
        stroke("M-48-14Q0-34 48-14", INK, 14),
        stroke("M-48-14Q0-34 48-14", RED[1], 11),
        stroke("M-48-14Q0-34 48-14", WHITE, 3),
        mirrored(ellipse(31, 17, 6, 3.6, "#f9a08c", opacity=0.7)),
    ]
    mouth = path("M-12 27Q-5 30 0 26 5 30 12 27 9 39 0 39-9 39-12 27Z", "#6e1626")
    return shared(
        mirrored(_ear()),
        outlined(path("M-11-35-8-47-2-41 4-51 7-41 14-45 12-34Z", "#fcc56f"), skull, width=LINE),
        within(skull, markings),
        _eye(-19),
        _eye(19),
        mouth,
        within(mouth, ellipse(0, 39, 7, 6, "#ff7f8c")),
        mirrored(stroke("M0 21V25Q7 31 15 24.5", INK, 2)),
        path("M-6.5 15Q0 12 6.5 15 6 21 0 22.5-6 21-6.5 15Z", INK),
        ellipse(-1.5, 15.6, 2.4, 1, WHITE, opacity=0.7),
    )


def paw(x, y):
    toes = stroke("M-4.5 3V9M4.5 3V9", INK, 1.8)
    return place(x, y, outlined(ellipse(0, 0, 14, 10, linear(FUR, CREAM)), width=LINE), toes)


def _limb(data, width, colour=FUR):
    return [stroke(data, INK, width + 2 * LINE), stroke(data, colour, width)]


def _boot(x, y, turn):
    upper = path("M-9-9H7Q9-3 19-1 27 1 26 8H-10Z", face(RED))
    studs = [rect(left, 8, 5, 4.5, WHITE, rx=1) for left in (-8, 6, 17)]
    laces = stroke("M5-2 2 3M11 0 8 4", WHITE, 1.8)
    return place(x, y, outlined(studs, upper, width=LINE), laces, rotate=turn)


def _tail():
    brush = path(
        "M-12 0C-36 12-56-2-62-22-66-36-76-44-90-44-96-30-94-18-92-10L-98-12C-90 30-40 42-8 14Z",
        linear(FUR, DARK_FUR),
    )
    tip = path("M-58-30-72-24-68-14-82-14-80-2-110 2V-60H-58Z", "#4a2c2a")
    return [outlined(brush, width=LINE), within(brush, tip)]


def striker():
    """The whole fennec just after a kick to the right; its sole is 66 below the origin."""
    shirt = path("M-30-52Q-8-62 12-54L19-4Q0 5-21 1Z", face(BLUE))
    return [
        _tail(),
        _limb("M-8 14-6 36-12 54", 13),
        _limb("M-7.5 41-12 54", 13, WHITE),
        _boot(-12, 56, 0),
        _limb("M10 8 36 16 58 8", 13),
        _limb("M45 13 58 8", 13, WHITE),
        _boot(63, 6, -68),
        outlined(path("M-21-2H17L31 4 25 24 6 18 4 26H-19Z", WHITE), width=LINE),
        _limb("M10-46 34-38 50-50", 11),
        _limb("M-26-44-46-32-58-44", 11),
        outlined(circle(52, -52, 8, CREAM), circle(-60, -46, 8, CREAM), width=LINE),
        _limb("M8-47 22-42M-24-45-35-38", 15, BLUE[0]),
        outlined(shirt, width=LINE),
        within(shirt, stroke("M-30-14 22-22", "#f7cd4c", 9)),
        place(-12, -82, head(), rotate=-8, scale=0.85),
    ]
