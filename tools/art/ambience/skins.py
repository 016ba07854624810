"""The ninety ball skins of the ambience scenes: nine patterns in ten colourings each.

Neighbouring numbers differ in pattern, and a pattern's ten balls differ in colour, so that the
balls of any album tell apart at a glance.
"""

from tools.art.themes.balls import (
    EIGHT,
    FRONT,
    SIX,
    TWELVE,
    TWENTY,
    band,
    disc,
    leather,
    petals,
    regular,
    seams,
    stamp,
    star,
)
from tools.art.svg import polar
from tools.art.themes.paint import shade

COUNT = 90

# A ground, a main colour and a second one.
COLOURINGS = [
    ("#ffffff", "#1f3f9e", "#f2b62c"),
    ("#ffdf1b", "#173f9e", "#e02a20"),
    ("#e8261e", "#ffffff", "#14224f"),
    ("#1c3a9a", "#fbc838", "#ffffff"),
    ("#2c9e35", "#ffffff", "#ffd23e"),
    ("#20202e", "#f37121", "#ffffff"),
    ("#7443d4", "#4fdad0", "#fff3b8"),
    ("#ff8cc8", "#ffffff", "#7a2ce6"),
    ("#129aab", "#fff8e2", "#ff6f5c"),
    ("#f37121", "#20202e", "#fff8e2"),
]


def classic(ground, main, second):
    return leather(ground, seams(shade(ground, 0.3)), stamp(TWELVE, regular(5, 20.5), main),
                   stamp(TWELVE, disc(5), second))


def starry(ground, main, second):
    return leather(ground, stamp(TWELVE, star(5, 21, 9), main), stamp(TWENTY, disc(4.5), second))


def belted(ground, main, second):
    return leather(ground, band(0, 44, main), band(0, 12, second, 8, 7))


def spotted(ground, main, second):
    return leather(ground, stamp(SIX, disc(21), main), stamp(EIGHT, disc(10), second))


def waved(ground, main, second):
    bands = [band(latitude, 13, main if i % 2 else second, 8, 6)
             for i, latitude in enumerate((-50, -20, 10, 40))]
    return leather(ground, bands)


def flowered(ground, main, second):
    return leather(ground, stamp(EIGHT, petals(3, 0, 46, 24, twist=60), main),
                   stamp(SIX, disc(9), second))


def triangled(ground, main, second):
    return leather(ground, stamp(TWENTY, regular(3, 24, 60), main), stamp(TWELVE, disc(7), second))


def swirled(ground, main, second):
    def gore(turn):
        return [[(0, 0), *(polar(0, 0, 115, turn + a) for a in range(0, 46, 9))]]

    gores = [stamp(FRONT, gore(i * 90), main if i % 2 else second) for i in range(4)]
    return leather(ground, gores, stamp(FRONT, disc(13), ground))


def chequered(ground, main, second):
    cells = [[(x, y), (x + 14, y), (x + 14, y + 14), (x, y + 14)]
             for x in range(-84, 84, 14) for y in range(-84, 84, 14) if (x + y) // 14 % 2]
    return leather(ground, stamp(FRONT, cells, main), band(0, 10, second))


PATTERNS = [classic, starry, belted, spotted, waved, flowered, triangled, swirled, chequered]


def skin(number):
    """Skin 1 is the plain classic ball."""
    turn, pattern = divmod(number - 1, len(PATTERNS))
    colouring = COLOURINGS[(3 * turn + pattern) % len(COLOURINGS)]
    return PATTERNS[pattern](*colouring)
