"""The podium, the photo cards and the friends' badge."""

from tools.art.interface import glyphs
from tools.art.interface.glyphs import stamp
from tools.art.interface.lettering import word
from tools.art.interface.props import star_shape
from tools.art.interface.style import BLUE, GOLD, INK, WHITE, face, mirrored, outlined, write_mask
from tools.art.svg import circle, ellipse, linear, path, place, polar, rect, write

FOLDER = "social"
STEEL = ("#f4f8ff", "#b4c2d9", "#7686a6")
BRONZE = ("#f7c08c", "#d9884a", "#9a5222")


def laurel(colour):
    leaves = [
        place(*polar(0, 0, 22, angle), ellipse(0, 0, 5.2, 2.3, colour), rotate=angle + 28)
        for angle in range(62, 170, 21)
    ]
    return mirrored(leaves)


def step(x, width, top, material, rank, size):
    """The cards stand on `top`."""
    middle, baseline = x + width / 2, (top + 106) / 2 + size * 0.35
    return [
        outlined(rect(x + 2, top + 4, width - 4, 94.5 - top, face(material), rx=2)),
        rect(x + width - 10, top + 4, 8, 94.5 - top, material[2], opacity=0.3),
        rect(x + 2, top + 7, width - 4, 3.5, material[2], opacity=0.5),
        outlined(rect(x, top, width, 7, material[0], rx=2.5)),
        outlined(word(rank, middle, baseline, size, WHITE), width=1.8, colour=material[2]),
    ]


def podium():
    return [
        step(1.5, 70, 30, STEEL, "2", 34),
        step(141, 67.5, 58, BRONZE, "3", 26),
        step(68, 76, 4, GOLD, "1", 40),
        place(106, 58, laurel(GOLD[2]), scale=1.2),
        star_shape(106, 25, 6.5, GOLD[2]),
    ]


def unknown_player():
    """Dark at the bottom, where a card writes its points in gold."""
    skin = "#dcebfb"
    return [
        rect(0, 0, 60, 60, linear("#6db4ee", "#3572c4")),
        rect(25, 32, 10, 14, "#b3cdeb"),
        path("M5 61C5 47 14 44 24 41L30 48 36 41C46 44 55 47 55 61Z", "#1b2f6b"),
        path("M24 41 30 48 36 41 38.5 41.8 30 52 21.5 41.8Z", skin),
        ellipse(30, 24, 11, 13, skin),
        path("M18.5 25C15 6 43 4 41.5 25L38.5 17.5Q29 20 22.5 16.5Z", "#1b2f6b"),
    ]


def card_frame():
    edge = {"fill": "none", "rx": 5.5}
    return [
        rect(2.9, 2.6, 47.2, 64.8, **edge, stroke=INK, stroke_width=5.2),
        rect(2.9, 2.6, 47.2, 64.8, **edge, stroke=linear(*GOLD), stroke_width=3.2),
    ]


def friends_badge(size):
    badge = [
        circle(0, 0, 24.5, INK),
        circle(0, 0, 23.2, WHITE),
        circle(0, 0, 20.8, face(BLUE)),
        stamp(glyphs.PEOPLE, 0, 0.4, BLUE[2]),
        stamp(glyphs.PEOPLE, 0, -1, WHITE),
    ]
    return place(size / 2, size / 2, badge, scale=size / 50 * 0.86)


def draw():
    write(FOLDER, "podio", 210, 100, podium())
    write(FOLDER, "profile", 60, 60, unknown_player())
    write(FOLDER, "back_face", 53, 70, rect(2, 2, 49, 66, linear("#27479b", INK), rx=6))
    write(FOLDER, "cornice_face", 53, 70, card_frame())
    write_mask(FOLDER, "foto_face_mask", 120, 120, rect(3, 3, 114, 114, WHITE, rx=20))
    write(FOLDER, "face_icon_livelli", 50, 51, friends_badge(50))
    write(FOLDER, "face_icon_conf", 60, 60, friends_badge(60))
