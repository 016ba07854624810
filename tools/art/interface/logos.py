"""The title, the makers' mark and the application icon."""

from tools.art.interface import fennec
from tools.art.interface.lettering import letters, word
from tools.art.interface.props import ball, flame, sparkle, star
from tools.art.interface.style import ACCENT, BLUE, GOLD, GREEN, INK, WHITE, face, outlined, within
from tools.art.svg import (
    circle,
    group,
    linear,
    path,
    place,
    polar,
    polygon,
    rect,
    shared,
    stroke,
    write,
)

FOLDER = "logos"
ARCH_RADIUS = 1150


def rays(x, y, radius, count, fill, **attributes):
    step = 360 / count
    beams = [
        polygon([(x, y), polar(x, y, radius, step * i), polar(x, y, radius, step * (i + 0.5))])
        for i in range(count)
    ]
    return group(beams, fill=fill, **attributes)


def name():
    """The arched name, about 500 wide, with the middle of its baseline on the origin."""
    shapes = shared(
        place(dx, dx * dx / (2 * ARCH_RADIUS), path(data), rotate=57.3 * dx / ARCH_RADIUS)
        for dx, data in letters("Fennimax", 90, spacing=4.5)
    )

    def layer(drop, colour, width):
        edge = {"stroke": colour, "stroke_width": width, "stroke_linejoin": "round"}
        return place(0, drop, shapes, fill=colour, **edge)

    band = "M-210 2Q0-36 215 3"
    lit = linear("#fffbe0", "#ffe066", "#ffab24", start=(0, -66), end=(0, 2), absolute=True)
    return [
        [layer(drop, WHITE, 26) for drop in (0, 7)],
        # A band behind the letters closes the gaps between them.
        stroke(band, WHITE, 65),
        stroke(band, INK, 56),
        [layer(drop, INK, 17) for drop in (0, 7)],
        [layer(drop, "#b9540c", 3) for drop in (6, 4.5, 3, 1.5)],
        layer(-1.5, WHITE, 3),
        layer(0, lit, 3),
    ]


def pitch_shield():
    lawn = path("M-170 0H170V36Q120 82 0 89-120 82-170 36Z", face(GREEN))
    stripes = [rect(x, 0, 26, 90, GREEN[2], opacity=0.25) for x in range(-169, 170, 52)]
    return [
        outlined(lawn, width=10, colour=WHITE),
        outlined(lawn, width=5.5),
        within(lawn, stripes),
        star(0, 62, 18, 2.6),
        star(-46, 59, 13, 2.4),
        star(46, 59, 13, 2.4),
    ]


def title():
    """Fills 520 by 290."""
    return [
        place(260, 190, pitch_shield()),
        place(440, 70, flame(), rotate=-24, scale=2.4),
        ball(440, 70, 35, rim=3.5),
        place(260, 208, name()),
        place(178, 112, fennec.head(), rotate=-4, scale=0.98),
        fennec.paw(130, 158),
        fennec.paw(226, 151),
        sparkle(58, 96, 15),
        sparkle(84, 122, 8, ACCENT),
        sparkle(314, 50, 11),
        sparkle(492, 128, 8, ACCENT),
    ]


def weathervane():
    """A quill for a vane, about 100 wide and 100 high around the origin."""
    feather = path(
        "M-30 0C-14-16 20-26 52-18L40-11 48-10 34-1 40 1C20 14-10 12-30 0Z",
        linear(WHITE, "#bfe2ff"),
    )
    quill = [
        feather,
        stroke("M-34 1Q4-2 38-13M0-3-1-12M12-6 13-16M6-4 15 4", BLUE[1], 1.8),
        path("M-52 5-36-5-28 0-33 7Z", ACCENT),
    ]
    return [
        stroke("M0-38V44M-22 26H22M-14 45H14", ACCENT, 4.5),
        [circle(x, y, 5, ACCENT) for x, y in ((0, -40), (-24, 26), (24, 26))],
        place(0, -7, quill, rotate=-10),
    ]


def makers(x, y, size):
    return word("Quillvane", x, y, size, WHITE, spacing=size / 40)


def icon():
    tile = rect(8, 8, 240, 240, linear("#58c4fb", BLUE[1]), rx=54)
    scene = [
        rays(128, 140, 220, 14, WHITE, opacity=0.14),
        path("M0 205Q128 170 256 205V256H0Z", face(GREEN)),
        outlined(path("M62 260Q66 186 124 186 182 186 186 260Z", BLUE[2]), width=3),
        place(126, 150, fennec.head(), scale=1.17),
        ball(196, 204, 33, rim=3.5),
    ]
    rim = rect(8, 8, 240, 240, "none", rx=54, stroke=face(GOLD), stroke_width=7)
    return [tile, within(tile, scene), rim]


def draw():
    write(FOLDER, "titolo", 364, 203, title(), viewBox="0 0 520 290")
    mark = place(24, 18.5, weathervane(), scale=0.38)
    write(FOLDER, "created", 200, 38, mark, makers(122, 29, 29))
    # The icon is no picture of the game, so it lies beside them.
    write("..", "icon", 256, 256, icon())
