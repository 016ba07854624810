"""Small signs: stars, money, locks, helps, arrows and spinners."""

from tools.art.interface import glyphs
from tools.art.interface.glyphs import stamp
from tools.art.interface.lettering import word
from tools.art.interface.props import (
    GOLDEN_BALL,
    ball,
    crossed_ball,
    sparkle,
    star,
    star_shape,
    stopwatch,
)
from tools.art.interface.style import ACCENT, GOLD, GREEN, INK, SILVER, SLATE, WHITE, face, outlined
from tools.art.svg import circle, path, place, radial, rect, stroke, write

FOLDER = "icons"


def lock():
    shackle = "M12.5 19V12.5A7.5 7.5 0 0 1 27.5 12.5V19"
    return [
        stroke(shackle, INK, 7),
        stroke(shackle, SILVER[1], 4),
        stroke("M12 14V12.5A8 8 0 0 1 19 4.6", WHITE, 1.3),
        outlined(rect(7, 17, 26, 19.5, GOLD[2], rx=4.5), width=1.5),
        rect(7, 17, 26, 16.5, face(("#ffe27a", "#f5b32a")), rx=4.5),
        rect(9.5, 18.8, 21, 2, WHITE, rx=1, opacity=0.6),
        circle(20, 25, 2.9, INK),
        path("M18.8 26H21.2L22 31.5H18Z", INK),
    ]


def empty_star(x, y, radius, rim, inside):
    return [star_shape(x, y, radius, rim, 1.3), star_shape(x, y, radius, inside)]


def help_icon(subject, bonus):
    """The bonus stands at the top, since badges cover both lower corners of the button."""
    label = outlined(word(bonus, 33 - 3.9 * len(bonus), 12, 14, WHITE), width=1.6)
    return [place(0, 4, subject), label]


def badge(material, glyph):
    return [circle(12, 12, 11.5, WHITE), circle(12, 12, 10, face(material)), glyph]


def spinner(size, colour):
    """Twelve spokes, since it is turned in steps of 30 degrees."""
    spoke = stroke("M0-27V-44", colour, 9)
    spokes = [place(0, 0, spoke, rotate=-30 * i, opacity=1 - i * 0.075) for i in range(12)]
    return place(size / 2, size / 2, spokes, scale=size / 100)


def draw():
    write(FOLDER, "stella_piena_ob", 60, 60, star(20, 21.3, 19), viewBox="0 0 40 40")
    write(FOLDER, "stella_piena", 25, 25, star(12.5, 13.3, 11.5, 1.2))
    write(FOLDER, "stella_vuota_ob", 30, 30, empty_star(15, 16, 14, "#b9c9ea", "#1a2a5e"))
    write(FOLDER, "stella_vuota", 25, 25, empty_star(12.5, 13.3, 11.4, INK, SLATE[0]))
    write(FOLDER, "palla_oro", 40, 40, ball(20, 20, 17.5, GOLDEN_BALL), sparkle(32, 8, 6.5))
    write(FOLDER, "lock", 40, 40, lock())
    write(FOLDER, "ball_error_on", 40, 40, crossed_ball(20, 20, 14.5))

    # The map ball sits 4 above the middle of its ring, which so reads as a plinth.
    plinth = [circle(22, 22, 21.8, INK), circle(22, 22, 20.3, face(SILVER))]
    write(FOLDER, "back_palla_mappa", 44, 44, plinth)
    shade = radial((0.6, INK, 0.85), (0.82, INK, 0.55), (1, INK, 0))
    write(FOLDER, "ombra_lock", 44, 44, circle(22, 22, 22, shade))

    write(FOLDER, "icon_aiuto_sec", 34, 34, help_icon(stopwatch(15, 16, 10.2), "+15"))
    write(FOLDER, "icon_aiuto_palle", 34, 34, help_icon(ball(15, 14, 12), "+1"))
    write(FOLDER, "icon_aiuto_err", 34, 34, help_icon(crossed_ball(15, 14, 12), "+1"))
    write(FOLDER, "not_active", 24, 24, badge(GREEN, stamp(glyphs.CHECK, 12, 12, WHITE, 0.5)))
    write(FOLDER, "not_deactive", 24, 24, badge(SLATE, stamp(glyphs.CHECK, 12, 12, SLATE[2], 0.5)))

    write(FOLDER, "freccia", 11, 20, stroke("M2.2 2.5 8.8 10 2.2 17.5", ACCENT, 3.4))
    write(FOLDER, "freccia_alto", 30, 30, stroke("M15 26V4M6 13 15 4 24 13", WHITE, 3.2))
    write(FOLDER, "loading", 30, 30, spinner(30, WHITE))
    write(FOLDER, "caricamento", 70, 70, place(8, 8, spinner(54, ACCENT)))
