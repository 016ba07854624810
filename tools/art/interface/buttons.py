"""Everything that is pressed."""

from tools.art.interface import glyphs
from tools.art.interface.glyphs import stamp
from tools.art.interface.props import ball, flame, sparkle
from tools.art.interface.style import (
    BLUE,
    GOLD,
    GREEN,
    INK,
    ORANGE,
    PURPLE,
    RED,
    SLATE,
    TEAL,
    WHITE,
    face,
    within,
    write_part,
)
from tools.art.svg import circle, linear, place, rect, stroke, write

FOLDER = "buttons"
LIP = 4
GLYPH_BLUE = "#233787"

SQUARE_BUTTONS = {
    "back": (GOLD, glyphs.BACK),
    "pausa": (GOLD, glyphs.PAUSE),
    "menu": (GOLD, glyphs.MAP),
    "retry": (GOLD, glyphs.RETRY),
    "settings": (GOLD, glyphs.GEAR),
    "info": (GOLD, glyphs.INFO),
    "music": (GOLD, glyphs.MUSIC),
    "sound": (GOLD, glyphs.SOUND),
    "resume": (GREEN, glyphs.PLAY),
    "select": (GREEN, glyphs.CHECK),
    "plus": (GREEN, glyphs.PLUS),
    "facebook": (BLUE, glyphs.PEOPLE),
    "twitter": (TEAL, glyphs.BUBBLE),
    "stelle": (ORANGE, glyphs.STAR),
    "hopsary": (PURPLE, glyphs.GAMEPAD),
    "game_center": (PURPLE, glyphs.TROPHY),
    "game_google": (GREEN, glyphs.TROPHY),
    "classifica_game": (BLUE, glyphs.RANKING),
    "obiettivi_game": (ORANGE, glyphs.MEDAL),
    "regalo": (RED, glyphs.GIFT),
    "amici": (GREEN, glyphs.PEOPLE),
    "partite": (ORANGE, glyphs.RANKING),
    "not": (RED, glyphs.BUBBLE),
    "vuoto": (BLUE, None),
}


def key(width, height, radius, material):
    """A raised, glossy slab with a darker lip below."""
    top = rect(2, 2, width - 4, height - 4 - LIP, face(material), rx=radius - 1.5)
    gloss = linear((0, WHITE, 0.42), (1, WHITE, 0.05))
    return [
        rect(0.5, 0.5, width - 1, height - 1, INK, rx=radius),
        rect(2, 2, width - 4, height - 4, material[2], rx=radius - 1.5),
        top,
        rect(4, 3.6, width - 8, min(height * 0.36, 20), gloss, rx=radius - 3.5),
    ]


def square_button(material, glyph):
    on_gold = material == GOLD
    relief = stamp(glyph, 25, 24.4, WHITE if on_gold else material[2], opacity=0.75)
    symbol = stamp(glyph, 25, 23, GLYPH_BLUE if on_gold else WHITE)
    return [key(50, 50, 14, material), relief, symbol]


def switched_off(glyph):
    slash = "M13 35 37 11"
    return [square_button(SLATE, glyph), stroke(slash, INK, 6), stroke(slash, RED[0], 3.4)]


def mode_card():
    """A pitch; the label takes the lower half and the friends' badge the top right corner."""
    lawn = rect(6, 6, 148, 104, linear("#5cc93f", "#1d8430"), rx=14)
    stripes = [rect(6 + 37 * i, 6, 18.5, 104, WHITE, opacity=0.09) for i in range(4)]
    lines = [stroke("M80 6V110M6 30H26V86H6M154 30H134V86H154", WHITE, 1.6)]
    lines.append(circle(80, 58, 22, "none", stroke=WHITE, stroke_width=1.6))
    shade = rect(6, 40, 148, 70, linear((0, "#08401c", 0), (0.55, "#08401c", 0.7)))
    return [
        key(160, 120, 19, GOLD),
        rect(5, 5, 150, 106, GREEN[2], rx=15),
        within(
            lawn,
            lawn,
            stripes,
            place(0, 0, lines, opacity=0.35),
            shade,
            place(79, 30, flame(), rotate=-8, scale=0.98),
        ),
        ball(79, 30, 15),
        sparkle(118, 24, 6),
        sparkle(128, 37, 3.5),
    ]


def drawer_handle(top, glyph, glyph_y):
    """A tab cut square where it meets the drawer; the drawer's arrow lies on its right third."""
    return [
        place(0, top, key(100, 70, 16, GOLD)),
        rect(0.5, 0 if top else 50.5, 99, 1.5, INK),
        stamp(glyph, 32, glyph_y + 1.4, WHITE, 1.15, opacity=0.75),
        stamp(glyph, 32, glyph_y, GLYPH_BLUE, 1.15),
    ]


def draw():
    for name, (material, glyph) in SQUARE_BUTTONS.items():
        write(FOLDER, f"tasto_{name}", 60, 60, square_button(material, glyph), viewBox="0 0 50 50")
    for name, glyph in (("music", glyphs.MUSIC), ("sound", glyphs.SOUND)):
        write(FOLDER, f"tasto_{name}_off", 60, 60, switched_off(glyph), viewBox="0 0 50 50")

    for name, x in (("left", 0), ("mid", 20), ("right", 40)):
        write_part(FOLDER, f"tasto_{name}", (x, 0, 10, 50), key(50, 50, 9.5, GOLD))

    deep_green = ("#55c23a", "#1f8a2e", "#135c22")
    write(FOLDER, "tasto_play", 180, 60, key(180, 60, 22, deep_green))
    write(FOLDER, "tasto_livelli", 160, 120, mode_card())
    write(FOLDER, "tasto_social", 100, 52, drawer_handle(0, glyphs.PEOPLE, 28))
    write(FOLDER, "tasto_set", 100, 52, drawer_handle(-18, glyphs.GEAR, 23))
    write(FOLDER, "freccia_open", 30, 16, stroke("M7 12 15 4 23 12", GLYPH_BLUE, 4.5))
