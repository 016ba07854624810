"""Chalk drawings for the tutorial cards, which dim the screen to near black."""

from tools.art.interface.lettering import HAND, word
from tools.art.interface.props import ball, burst, crossed_ball, stopwatch
from tools.art.interface.style import ACCENT, BLUE, GREEN, INK, ORANGE, RED, WHITE, outlined
from tools.art.svg import circle, path, place, rect, stroke, write

FOLDER = "tutorial"


def arrow_head(x, y, heading, colour=WHITE):
    """Points right at a heading of 0."""
    return place(x, y, stroke("M-7-3.7 0 0-7 3.7", colour, 2), rotate=heading)


def flight(data, colour=WHITE):
    return stroke(data, colour, 2, stroke_dasharray="5 5")


def straight_arrow(length):
    shaft = stroke(f"M1.5 5.5Q{length / 2} 3.5 {length - 2} 5", WHITE, 2)
    return [shaft, arrow_head(length - 1.5, 5, 0)]


def hand(x, y, turn, scale=1):
    """The fingertip is at (x, y)."""
    skin = "#ffd9b0"
    palm = (
        "M-4 4A4 4 0 0 1 4 4V15Q9 12 11 17 16 14.5 18 20 24 18 24 25V32Q24 39 20 44H1"
        "L-12 27Q-14 22-9.5 22L-4 27Z"
    )
    shapes = outlined(path(palm, skin), rect(-1, 43, 23, 7, BLUE[0], rx=2))
    creases = stroke("M4 15V23M11 17V24M18 20V25", "#c98d5a", 1.2)
    return place(x, y, shapes, creases, rotate=turn, scale=scale)


def height_bands():
    """The lines lie where a goal's multiplier changes."""
    bands = ((1, 19.5, GREEN[0]), (19.5, 42.5, ACCENT), (42.5, 65.5, ORANGE[0]), (65.5, 89, WHITE))
    return [
        [
            rect(1, top + 0.8, 20, bottom - top - 1.6, colour, rx=3),
            word(f"×{4 - i}", 11, (top + bottom) / 2 + 4.2, 12, INK),
        ]
        for i, (top, bottom, colour) in enumerate(bands)
    ]


def flick():
    return [
        stroke("M6 62Q22 58 36 50M16 47Q27 44 36 39", ACCENT, 2.2),
        flight("M88 31Q108 18 130 12"),
        arrow_head(135, 10.5, -16),
        burst(53, 51, 13),
        ball(68, 42, 16),
        hand(47, 53, 38, 0.85),
    ]


def crossbar_hit(right, draw_ball):
    """The bar is at (right, 48), where the level's goal shows through the card."""
    return [
        flight(f"M22 82Q{right / 2} 44 {right - 32} 47"),
        place(0, 0, draw_ball(15, 85, 11), opacity=0.55),
        stroke(f"M{right - 3} 98V48", WHITE, 4),
        burst(right - 11, 47, 11),
        draw_ball(right - 25, 46, 12),
        flight(f"M{right - 34} 32Q{right - 48} 12 {right - 70} 12", ACCENT),
        arrow_head(right - 76, 12.5, 176, ACCENT),
    ]


def not_in_the_goal():
    net = "M23 9V35M30 9V35M37 9V35M44 9V35M51 9V35M16 16H59M16 23H59M16 30H59"
    return [
        stroke(net, WHITE, 0.7, opacity=0.6),
        stroke("M16 36V8H59V36", WHITE, 2.6),
        stroke("M25 10 50 35M50 10 25 35", RED[0], 4.5),
        burst(29, 69, 11),
        crossed_ball(43, 61, 15),
        hand(24, 70, 32, 0.52),
    ]


def markers(count, used, pitch, mark):
    slot = {"fill": "#000", "stroke": WHITE, "stroke_width": 1.6, "stroke_dasharray": "4 3.85"}
    centres = [20 + pitch * i for i in range(count)]
    filled = [mark(x, 20, 14.5) for x in centres[:used]]
    return [filled, [circle(x, 20, 10, **slot) for x in centres[used:]]]


def draw():
    write(FOLDER, "freccia_sp", 80, 10, straight_arrow(80))
    write(FOLDER, "freccia_sp_corta", 40, 10, straight_arrow(40))
    curve = stroke("M38 3C18 1 6 12 6 38", WHITE, 2)
    write(FOLDER, "freccia_sp_90", 40, 41, curve, arrow_head(6, 39, 91))
    write(FOLDER, "porta_sp", 22, 90, height_bands())
    write(FOLDER, "colpo_palla_sp", 138, 100, flick())
    doubled = outlined(word("×2", 98, 22, 28, ACCENT, HAND), width=0.4, colour=ACCENT)
    write(FOLDER, "traversa_sp", 197, 100, crossbar_hit(197, ball), doubled)
    extra_time = [word("+", 53, 27, 26, GREEN[0]), stopwatch(75, 19, 11)]
    write(FOLDER, "palla_err_tr_sp", 169, 100, crossbar_hit(169, crossed_ball), extra_time)
    write(FOLDER, "palla_err_sp", 75, 100, not_in_the_goal())
    write(FOLDER, "errori_sp", 140, 40, markers(3, 2, 45, crossed_ball))
    write(FOLDER, "palle_sp", 195, 40, markers(5, 3, 38, ball))
