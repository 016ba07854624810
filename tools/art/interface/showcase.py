"""The layered presentation ball, loose shadows and the progress bar."""

from tools.art.interface.props import bulls_eye
from tools.art.interface.style import GOLD, INK, WHITE, face, within, write_mask
from tools.art.svg import (
    circle,
    ellipse,
    linear,
    path,
    place,
    polar,
    polygon,
    radial,
    rect,
    star_points,
    stroke,
    write,
)

FOLDER = "showcase"


def patterns():
    """Centred on the origin, by pattern number: none, the whole ball, then the designs."""

    def around(shape, count):
        return [place(0, 0, shape, rotate=360 / count * i) for i in range(count)]

    def pentagon(y):
        return polygon([polar(0, y, 34, 72 * corner) for corner in range(5)], WHITE)

    def star(y, radius):
        return polygon(star_points(0, y, radius, radius * 0.43), WHITE)

    return (
        None,
        circle(0, 0, 100, WHITE),
        [pentagon(0), around(place(0, 0, pentagon(94), rotate=180), 5)],
        [star(0, 30), around(star(-72, 26), 5)],
        around(path("M0 0Q10-60 70-80L95-45Q35-50 0 0Z", WHITE), 5),
        [stroke(f"M-100 {y}Q0 {y + 45} 100 {y}", WHITE, 20) for y in (-72, -22, 28)],
        [circle(0, 0, r, "none", stroke=WHITE, stroke_width=14) for r in (32, 72)],
    )


def presentation_ball():
    write_mask(FOLDER, "ball_mask", 200, 200, circle(100, 100, 98, WHITE))
    for index, pattern in enumerate(patterns()):
        shown = place(100, 100, within(circle(0, 0, 95), pattern))
        write_mask(FOLDER, f"ball_mask{index}", 200, 200, shown)
    shine = radial((0, WHITE, 0.7), (1, WHITE, 0), centre=(0.34, 0.26), radius=0.36)
    write(FOLDER, "ball_3d", 200, 200, circle(100, 100, 98, shine))
    shade = radial((0.5, INK, 0), (1, INK, 0.6), centre=(0.38, 0.32), radius=0.72)
    for name, size in (("ball_om_g", 200), ("ball_om", 70)):
        write(FOLDER, name, size, size, circle(size / 2, size / 2, size * 0.49, shade))


def progress_bar():
    """Both states are pale, because the count is written over them in blue."""
    trough = rect(1, 1, 334, 23, "#e4edfa", rx=11.5, stroke=INK, stroke_width=2)
    write(FOLDER, "barra_vuota", 336, 25, trough)
    gloss = rect(8, 4, 332, 7, linear((0, WHITE, 0.8), (1, WHITE, 0.1)), rx=3.5)
    write(FOLDER, "barra_piena", 348, 25, rect(0, 2, 348, 21, face(GOLD), rx=10.5), gloss)
    write_mask(FOLDER, "barra_piena_mask", 336, 25, rect(2, 2, 332, 21, WHITE, rx=10.5))


def draw():
    presentation_ball()
    progress_bar()
    shadow = radial((0, "#000", 0.5), (0.55, "#000", 0.35), (1, "#000", 0))
    write(FOLDER, "ball_om_terra", 90, 50, ellipse(45, 25, 45, 25, shadow))
    write(FOLDER, "target", 60, 60, bulls_eye(30, 30, 28))
