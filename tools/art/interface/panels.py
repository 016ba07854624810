"""Backs that stretch. Each set is cut from one drawing, so its parts always join."""

from tools.art.interface.style import ACCENT, BLUE, INK, ORANGE, RED, WHITE, face, write_part
from tools.art.svg import linear, rect, write

FOLDER = "panels"
NAVY = "#0c1a40"
SPAN = 10
SLICES = (
    ("top_left", "top", "top_right"),
    ("left", "mid", "right"),
    ("bot_left", "bot", "bot_right"),
)


def nine_slice(pattern, corner, top, painter):
    """The edges and the middle are cut well clear of the corners."""
    width, height = 2 * corner + 3 * SPAN, top + corner + 3 * SPAN
    columns = ((0, corner), (corner + SPAN, SPAN), (width - corner, corner))
    rows = ((0, top), (top + SPAN, SPAN), (height - corner, corner))
    for names, (y, tall) in zip(SLICES, rows):
        for name, (x, wide) in zip(names, columns):
            write_part(FOLDER, pattern.format(name), (x, y, wide, tall), painter(width, height))


def border(width, height, inset, radius, colour, thickness, opacity=None):
    box = (inset, inset, width - 2 * inset, height - 2 * inset)
    return rect(*box, "none", rx=radius, stroke=colour, stroke_width=thickness, opacity=opacity)


def standard(width, height):
    return [
        rect(0, 0, width, height, NAVY, rx=13, opacity=0.88),
        border(width, height, 1.25, 11.75, "#7fb4f5", 1.5, 0.6),
    ]


def black(width, height):
    return rect(0, 0, width, height, "#01040f", rx=9, opacity=0.55)


def headed(width, height):
    band = linear((0, BLUE[0]), (17 / height, BLUE[1]), (17 / height, NAVY, 0.88))
    return [rect(0, 0, width, height, band, rx=13), border(width, height, 1, 12, ACCENT, 2)]


def frosted(width, height):
    return [
        rect(0, 0, width, height, WHITE, rx=9, opacity=0.3),
        border(width, height, 0.75, 8.25, WHITE, 1.5, 0.8),
    ]


def limit_cap(material):
    across = linear(*material[:2], start=(0, 0), end=(1, 0))
    return [
        rect(0.6, 0.6, 18.8, 42.8, across, rx=6, stroke=INK, stroke_width=1.2),
        rect(3.5, 4, 2.6, 36, WHITE, rx=1.3, opacity=0.65),
        rect(13.5, 4, 2.6, 36, material[2], rx=1.3, opacity=0.6),
    ]


def counter(suffix, height):
    half = height / 2
    pill = [
        rect(0, 0, 3 * height, height, WHITE, rx=half),
        rect(half / 8, half / 8, 3 * height - half / 4, half * 1.75, face(RED), rx=half * 0.875),
    ]
    for name, x in (("left", 0), ("mid", height), ("right", 5 * half)):
        write_part(FOLDER, f"{name}_not{suffix}", (x, 0, half, height), pill)


def strip():
    """Even along its length, because it is also the drawers' bar at any length."""
    return [
        rect(0, 0, 548, 80, linear((0, "#08122e", 0.9), (0.5, NAVY, 0.82), (1, "#08122e", 0.9))),
        rect(0, 0, 548, 1.5, ACCENT),
        rect(0, 78.5, 548, 1.5, ACCENT),
    ]


def draw():
    nine_slice("{}", 15, 15, standard)
    nine_slice("black_{}", 10, 10, black)
    nine_slice("color_sel_{}", 15, 22.5, headed)
    nine_slice("color_sel_{}_2", 10, 10, frosted)
    for kind, material in (("err", RED), ("tim", ORANGE), ("palle", BLUE)):
        for name, y, height in (("top", 0, 7), ("mid", 17, 10), ("bot", 37, 7)):
            write_part(FOLDER, f"com_{kind}_{name}", (0, y, 20, height), limit_cap(material))
    counter("_grande", 24)
    counter("", 12)
    write(FOLDER, "back_classifica", 548, 80, strip())
    shadow = linear((0, "#000", 0.6), (1, "#000", 0), start=(0, 0), end=(1, 0))
    write(FOLDER, "ombra", 6, 78, rect(0, 0, 6, 78, shadow))
