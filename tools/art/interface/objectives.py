"""One medallion for each objective type."""

from tools.art.interface.lettering import word
from tools.art.interface.props import ball, bulls_eye, burst, crossed_ball, flame, star
from tools.art.interface.style import (
    ACCENT,
    BLUE,
    GOLD,
    GREEN,
    INK,
    PURPLE,
    TEAL,
    WHITE,
    outlined,
    within,
)
from tools.art.svg import circle, ellipse, linear, path, place, rect, stroke, write


def medallion(material, scene):
    field = circle(20, 20, 17.3, linear(material[1], material[2]))
    return [circle(20, 20, 19.8, INK), circle(20, 20, 18.8, ACCENT), field, within(field, scene)]


def points():
    bars = [rect(8.5 + 8 * i, 27 - 5 * i, 6.4, 16 + 5 * i, WHITE, rx=1) for i in range(3)]
    return [outlined(bars, width=0.9), star(15, 13.5, 7.5, 0.9)]


def best_shot():
    return [place(25, 16, flame(), rotate=-38, scale=0.54), ball(25, 16, 7.5, rim=0.9)]


def goal():
    net = "".join(f"M{x} 12V31" for x in range(12, 31, 4))
    net += "".join(f"M8 {y}H32" for y in range(16, 31, 4))
    return [
        rect(0, 30, 40, 10, GREEN[0]),
        stroke(net, WHITE, 0.7, opacity=0.65),
        stroke("M8 31V11.5H32V31", INK, 4.2),
        stroke("M8 31V11.5H32V31", WHITE, 2.5),
        ball(20, 24, 6.5, rim=0.9),
    ]


def post(draw_ball):
    frame = "M24 42V12H42"
    return [
        stroke("M29 12V40M34 12V40M24 18H40M24 24H40M24 30H40", WHITE, 0.7, opacity=0.6),
        stroke(frame, INK, 5.4),
        stroke(frame, WHITE, 3.6),
        burst(22, 13.5, 8.5),
        draw_ball(14, 21, 7.5, rim=0.9),
    ]


def post_and_goal():
    return [post(ball), outlined(word("×2", 25, 33, 13, GOLD[1]), width=1.3)]


def lob():
    cloud = [ellipse(20, 31, 11, 4), circle(17, 27.5, 4.5), circle(23, 28, 3.6)]
    return [
        place(0, 0, cloud, fill=WHITE, opacity=0.55),
        stroke("M7 30Q9 13 20 12 29 12 31 24", WHITE, 1.8, stroke_dasharray="2 3"),
        path("M27 23H35L31.5 29.5Z", ACCENT),
        ball(19, 12.5, 6.8, rim=0.9),
    ]


def target_hit(draw_ball):
    return [bulls_eye(23, 17.5, 11), draw_ball(13, 26, 6.8, rim=0.9)]


def dead_centre():
    dart = [stroke("M20 20 30 10", INK, 3.6), stroke("M20 20 30 10", GOLD[1], 1.8)]
    feathers = outlined(path("M26 14V9.5L29.5 6V10.5H34L30.5 14Z", GOLD[1]), width=0.9)
    return [bulls_eye(19, 21, 12.5), burst(19.5, 20.5, 5), dart, feathers]


def draw():
    scenes = (
        (PURPLE, points()),
        (PURPLE, best_shot()),
        (GREEN, goal()),
        (BLUE, post(ball)),
        (GREEN, post_and_goal()),
        (BLUE, post(crossed_ball)),
        (BLUE, lob()),
        (TEAL, target_hit(ball)),
        (TEAL, target_hit(crossed_ball)),
        (TEAL, dead_centre()),
    )
    for kind, (material, scene) in enumerate(scenes, 1):
        write("icons", f"icon_ob_{kind}", 40, 40, medallion(material, scene))
