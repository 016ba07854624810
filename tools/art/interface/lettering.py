"""Turns words into paths, so that no picture depends on the renderer's fonts."""

from functools import cache

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

from tools.art.svg import number, path, place

SLAB = "/usr/share/fonts/opentype/roboto/slab/RobotoSlab-Bold.otf"
HAND = "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf"

_open = cache(TTFont)


def letters(text, size, font=SLAB, spacing=0):
    """Each letter's offset from the middle of the text, and its path data centred on x = 0."""
    face = _open(font)
    glyphs = face.getGlyphSet()
    scale = size / face["head"].unitsPerEm
    placed, x = [], 0
    for letter in text:
        glyph = glyphs[face.getBestCmap()[ord(letter)]]
        advance = glyph.width * scale
        pen = SVGPathPen(glyphs, ntos=number)
        glyph.draw(TransformPen(pen, (scale, 0, 0, -scale, -advance / 2, 0)))
        placed.append((x + advance / 2, pen.getCommands()))
        x += advance + spacing
    return [(centre - (x - spacing) / 2, data) for centre, data in placed if data]


def width(text, size, font=SLAB, spacing=0):
    """How wide the text is set."""
    face = _open(font)
    glyphs, cmap = face.getGlyphSet(), face.getBestCmap()
    advances = sum(glyphs[cmap[ord(letter)]].width for letter in text)
    return advances * size / face["head"].unitsPerEm + spacing * (len(text) - 1)


def word(text, x, y, size, fill, font=SLAB, spacing=0):
    """The text centred on x, standing on the baseline y."""
    return [place(x + dx, y, path(data, fill)) for dx, data in letters(text, size, font, spacing)]
