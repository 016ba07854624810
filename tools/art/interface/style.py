"""The palette, and the outline that makes the pieces one family."""

from tools.art.svg import clip, group, linear, place, rect, write

INK = "#14224f"
WHITE = "#ffffff"
ACCENT = "#f2d66c"

# Each material is a light, a middle and a dark tone.
GOLD = ("#fff3b8", "#f7cd4c", "#c98a1b")
GREEN = ("#7fdc4a", "#2c9e35", "#176a28")
BLUE = ("#55b9fa", "#1f6fd8", "#16489c")
TEAL = ("#4fdad0", "#129aab", "#0b6878")
PURPLE = ("#b887f7", "#7443d4", "#4c2894")
ORANGE = ("#ffb347", "#f37121", "#b0470e")
RED = ("#ff6f5c", "#e02a20", "#991414")
SILVER = ("#ffffff", "#c3d0e2", "#8192b0")
SLATE = ("#9aa8c0", "#6b7a98", "#46536f")


def face(material):
    """The material lit from above."""
    return linear(material[0], material[1])


def outlined(*shapes, width=1.2, colour=INK):
    """The shapes with one outline around them all."""
    rim = group(shapes, stroke=colour, stroke_width=2 * width, stroke_linejoin="round")
    return [rim, shapes]


def mirrored(*shapes):
    """The shapes and their reflection in x = 0."""
    return [shapes, place(0, 0, shapes, flip=True)]


def within(shape, *children):
    return group(children, clip_path=clip(shape))


def write_part(folder, name, box, *children):
    """Writes the (x, y, width, height) box of a drawing, so that neighbouring parts join."""
    x, y, width, height = box
    write(folder, name, width, height, place(-x, -y, children))


def write_mask(folder, name, width, height, *shown):
    write(folder, name, width, height, rect(-1, -1, width + 2, height + 2, "#000"), shown)
