"""What stands on the pitch, and the effects of a kick."""

import math

from tools.art.interface.props import bulls_eye, flame
from tools.art.interface.style import GOLD, INK, ORANGE, RED, SILVER, WHITE, face, outlined
from tools.art.svg import (
    circle,
    define,
    ellipse,
    group,
    linear,
    path,
    place,
    polar,
    polygon,
    radial,
    rect,
    star_points,
    straight,
    stroke,
    write,
)

FOLDER = "world"
GOAL_WIDTH, GOAL_HEIGHT = 46, 95
BULGES = (0, 4, 7.5, 11.5)


def goal(bulge):
    """Seen from the side; the post's cap and the slack net lie on the goal's physical shapes."""

    def knot(across, down):
        back = 24 + 20 * down + bulge * math.sin(math.pi * down**0.62) ** 2
        return 4 + (back - 4) * across, 3.6 + 90.4 * down

    def cord(points):
        return straight(points, closed=False)

    downs = [i / 18 for i in range(19)]
    back = [knot(1, down) for down in downs]
    mesh = "".join(cord([knot(i / 6, down) for down in downs]) for i in range(1, 6))
    mesh += "".join(cord([knot(0, down), knot(1, down)]) for down in downs[1:-1])
    hem = cord([knot(0, 0), *back, knot(0, 1)])
    return [
        polygon([knot(0, 0), *back, knot(0, 1)], INK, opacity=0.2),
        stroke(mesh, INK, 1.3, opacity=0.3),
        stroke(mesh, WHITE, 0.6),
        stroke(hem, INK, 2.4, opacity=0.75),
        stroke(hem, WHITE, 1.3),
        outlined(rect(4, 2.4, 21, 2.4, WHITE, rx=1.2), width=0.7),
        outlined(rect(2, 4, 4, 91, linear(WHITE, WHITE, SILVER[1], end=(1, 0))), width=0.8),
        circle(4, 4, 3.9, INK),
        circle(4, 4, 3.1, face(SILVER)),
    ]


def glove():
    fingers = ((5.2, 8), (9.3, 3.5), (13.4, 5), (17.2, 10))
    hand = [
        [rect(x - 2, top - 2, 4.1, 24, "#ffe14d", rx=2) for x, top in fingers],
        place(4, 29, rect(-2.2, -9, 4.6, 12, "#ffe14d", rx=2.2), rotate=-9),
        path("M3.2 20H19.3V30Q19.3 36 17 40H5Q3.2 36 3.2 30Z", "#ffe14d"),
        rect(3.5, 39, 15, 9.3, "#1f6fd8", rx=2),
    ]
    return [
        outlined(hand, width=1.4),
        stroke("M7.3 7V19M11.4 4.5V19M15.4 9V19", INK, 1),
        path("M6 23H17.5V30Q17 35 15.5 36.5H8Z", ORANGE[1]),
        rect(3.5, 41.5, 15, 3, WHITE),
    ]


def bricks():
    rows = ((0.9, 0.4, 8.2), (0.9, 5.4, 3.7), (5.4, 5.4, 3.7))
    return [
        rect(-1, -1, 12, 12, "#4d2418"),
        [rect(x, y, width, 4.2, linear("#f0935a", "#c6532c"), rx=0.6) for x, y, width in rows],
    ]


def whistle():
    chamber = "M12 24H92A27 27 0 1 1 66 44L14 39Q10 38.5 10 35V26Q10 24 12 24Z"
    return [
        circle(126, 40, 9, "none", stroke=INK, stroke_width=8),
        circle(126, 40, 9, "none", stroke=GOLD[1], stroke_width=4),
        outlined(path(chamber, linear(*SILVER)), width=2.4),
        rect(10, 24, 9, 14.5, RED[1], rx=2),
        path("M56 23H72V29Q72 32 69 32H59Q56 32 56 29Z", INK),
        circle(92, 51, 18, linear(SILVER[2], SILVER[0]), stroke=SILVER[2], stroke_width=1.5),
        circle(92, 51, 12.5, face(RED)),
        polygon(star_points(92, 51.5, 9, 4), WHITE),
        stroke("M23 28H51M78 28H92Q100 28 106 33", WHITE, 2.6),
        [
            stroke("M54 15 46 6M64 13V4M74 15 82 6", tone, width)
            for tone, width in ((INK, 7), (GOLD[1], 3.6))
        ],
    ]


def ring(colour, dashes):
    """Shown round a ball that may be kicked; it must read on any sky."""
    band = {"fill": "none", "stroke_linecap": "round", "stroke_dasharray": dashes}
    return [
        circle(22.5, 22.5, 22.5, radial((0.64, INK, 0), (0.68, INK), (0.92, INK), (1, INK, 0))),
        circle(22.5, 22.5, 19.1, **band, stroke=colour, stroke_width=2.4),
    ]


def fire_trail():
    """It is drawn over the ball, so its head is hollow."""
    hole = radial((0.6, "#222"), (1, WHITE))
    cover = define("mask", rect(0, 0, 100, 40, WHITE), circle(80, 20, 17, hole))
    return group(place(80, 20, flame()), mask=f"url(#{cover})")


def swipe_streaks():
    fade = linear((0, WHITE, 0), (0.8, WHITE), end=(1, 0))
    streaks = ((2, 30, 56, 5), (10, 18, 36, 2.2), (14, 42, 36, 2.2))
    return [
        path(f"M{x} {y}l{length - half}-{half}a{half} {half} 0 0 1 0 {2 * half}Z", fade)
        for x, y, length, half in streaks
    ]


def hit_flash():
    sparks = "".join(
        straight([polar(30, 30, 22, angle), polar(30, 30, 28, angle)], False)
        for angle in range(18, 360, 36)
    )
    return [
        polygon(star_points(30, 30, 29, 13, 10), radial(WHITE, WHITE, "#ffc93c")),
        stroke(sparks, WHITE, 1.8),
    ]


def draw():
    frames = [place(GOAL_WIDTH * i, 0, goal(bulge)) for i, bulge in enumerate(BULGES)]
    write(FOLDER, "porta", GOAL_WIDTH * len(frames), GOAL_HEIGHT, frames)
    write(FOLDER, "guanto", 12.6, 30, glove(), viewBox="0 0 21 50")
    edge = ellipse(11, 30, 8.8, 29.8, INK)
    write(FOLDER, "eye", 10, 30, edge, bulls_eye(9.4, 30, 28.6, 0.28), viewBox="0 0 20 60")
    write(FOLDER, "muro", 10, 10, bricks())
    write(FOLDER, "fischietto", 150, 80, place(2, 0.5, whistle(), scale=0.98))
    write(FOLDER, "cerchio3", 45, 45, ring(WHITE, None))
    write(FOLDER, "cerchio4", 45, 45, ring("#ff3b2e", "9 6"))
    arrow = path("M20 3 36 21H26.5V37H13.5V21H4Z", face(GOLD))
    write(FOLDER, "freccia_palla", 40, 40, outlined(arrow, width=2.4))
    write(FOLDER, "fuoco", 100, 40, fire_trail())
    write(FOLDER, "line_2", 60, 60, swipe_streaks())
    write(FOLDER, "hit_ball", 60, 60, hit_flash())
