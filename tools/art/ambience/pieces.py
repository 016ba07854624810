"""The HUD, end and unlock pieces of the arcade and time modes, and their menus' pictures."""

import math

from tools.art.ambience import field
from tools.art.interface.buttons import square_button
from tools.art.interface import lettering
from tools.art.interface.lettering import word
from tools.art.interface.props import ball, crossed_ball, sparkle, star, star_shape
from tools.art.interface.style import (
    ACCENT,
    BLUE,
    GOLD,
    GREEN,
    INK,
    RED,
    SILVER,
    SLATE,
    WHITE,
    face,
    outlined,
    within,
)
from tools.art.svg import (
    circle,
    ellipse,
    group,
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

FOLDER = "ambience"

# The digits' two looks: the small one of the finish-line bars and the large one of the HUD.
DIGIT_STYLES = {1: (WHITE, "#c8d4f0", 1.6), 2: (GOLD[0], GOLD[1], 2.4)}


def lettered(text, width, height, light, dark, rim=2.2, size=None, spacing=0.5):
    """A word standing on the middle of the picture, filled light to dark and outlined."""
    size = size or height * 0.78
    fill = linear(light, dark, start=(0, height * 0.2), end=(0, height * 0.8), absolute=True)
    shapes = word(text, width / 2, height / 2 + size * 0.36, size, fill, spacing=spacing)
    return outlined(shapes, width=rim)


def fitted(text, width, height, light, dark, rim=2.2):
    """The word as large as fits the box."""
    size = min(height * 0.78, (width - 2 * rim - 6) / lettering.width(text, 1, spacing=0.005))
    return lettered(text, width, height, light, dark, rim, size)


def shadow_of(drawing, blur_width=3):
    """A soft dark copy, which the scenes lay under a label."""
    return group(drawing, fill=INK, stroke=INK, stroke_width=blur_width, opacity=0.55)


def write_label(name, text, width, height, light=WHITE, dark=ACCENT):
    write(FOLDER, name, width, height, fitted(text, width, height, light, dark))


# A digit's picture has the shape of the seconds bonus's cells, which overlap their neighbours.
DIGIT = (36, 47)


def write_digits():
    signs = {"piu": "+", "meno": "-", "s": "s"}
    for style, (light, dark, rim) in DIGIT_STYLES.items():
        pictures = [*((str(digit), str(digit)) for digit in range(10)), *signs.items()]
        for name, character in pictures:
            write(FOLDER, f"{name}_{style}", *DIGIT, digit_face(character, light, dark, rim))


def digit_face(character, light, dark, rim):
    width, height = DIGIT
    fill = linear(light, dark, start=(0, 8), end=(0, 42), absolute=True)
    if character == "-":
        return outlined(rect(7, 20, 22, 8, fill, rx=3), width=rim)
    if character == "+":
        cross = "M14 10H22V20H31V28H22V38H14V28H5V20H14Z"
        return outlined(path(cross, fill), width=rim)
    size = 48 if character != "s" else 40
    return outlined(word(character, width / 2, 42, size, fill), width=rim)


def colon():
    dots = [rect(1.5, y, 7, 7, linear(GOLD[0], GOLD[1]), rx=2) for y in (11, 27)]
    return outlined(dots, width=1.6)


def title(text, material):
    """A plate with a word, for the corner of the end screen."""
    plate = [rect(2, 6, 246, 98, INK, rx=24), rect(5, 9, 240, 88, face(material), rx=21),
             rect(9, 12, 232, 30, WHITE, rx=16, opacity=0.3)]
    return [plate, fitted(text, 250, 104, WHITE, "#fff3b8", 3)]


def panel(width, height, radius=14, fill="#14224f", opacity=0.78, rim=ACCENT):
    return [rect(1, 1, width - 2, height - 2, fill, rx=radius, opacity=opacity),
            rect(2.5, 2.5, width - 5, height - 5, "none", rx=radius - 1.5, stroke=rim,
                 stroke_width=2.2, stroke_opacity=0.8)]


def stamp_badge(text, material, tilt):
    """A rubber stamp: a round-cornered frame with the words in two lines."""
    lines = text.split()
    rim = [rect(6, 6, 138, 108, "none", rx=18, stroke=material[2], stroke_width=7),
           rect(14, 14, 122, 92, "none", rx=12, stroke=material[1], stroke_width=2.5)]
    top = 30 - 17 * (len(lines) - 1)
    words = [place(0, top + 34 * i, fitted(line, 150, 40, *material[:2], 1.8))
             for i, line in enumerate(lines)]
    return place(75, 60, place(-75, -60, rim, words), rotate=tilt)


def lock(open_):
    """The unlock screens' padlock, large; open, its shackle swings out to the left."""
    shackle = "M46 96V62A44 44 0 0 1 134 62V96"
    if open_:
        shackle = "M-2 66V52A44 44 0 0 1 86 52V96"
    return [
        stroke(shackle, INK, 30),
        stroke(shackle, SILVER[1], 20),
        stroke(shackle, WHITE, 5, opacity=0.7, transform="translate(-5 -2)"),
        rect(14, 90, 152, 120, INK, rx=26),
        rect(20, 96, 140, 108, face(("#ffe27a", "#f5a92a")), rx=21),
        rect(30, 104, 120, 18, WHITE, rx=9, opacity=0.5),
        circle(90, 140, 15, INK),
        path("M82 146H98L103 180H77Z", INK),
    ]


def banner(text):
    """A ribbon with the word, its tails folded behind."""
    tails = [path("M30 30H-4L14 56-4 82H40Z", RED[2]),
             path("M370 30H404L386 56 404 82H360Z", RED[2])]
    body = [rect(24, 20, 352, 74, INK, rx=10), rect(28, 24, 344, 66, face(RED), rx=8),
            rect(34, 28, 332, 22, WHITE, rx=8, opacity=0.25)]
    words = place(30, 0, fitted(text, 340, 114, WHITE, "#ffe9a0", 3))
    return [outlined(tails, width=2), body, words]


def explosion():
    spikes = star_points(40, 40, 40, 17, 12, 7)
    return [
        polygon(spikes, linear("#ff6a1a", "#f0321e")),
        polygon(star_points(40, 40, 29, 14, 12, 22), "#ffb52e"),
        polygon(star_points(40, 40, 17, 9, 8, 0), "#fffbe0"),
        [sparkle(*polar(40, 40, 36, a), 4) for a in (30, 150, 260)],
    ]


def halo():
    beams = [polygon([(100, 100), polar(100, 100, 100, angle - 3), polar(100, 100, 100, angle + 3)])
             for angle in range(0, 360, 15)]
    fade = radial((0, "#fffbe0", 0.95), (0.45, "#ffd84a", 0.55), (1, "#ffb52e", 0))
    return [group(beams, fill="#fff3b8", opacity=0.45), circle(100, 100, 100, fade)]


STAR_TONES = [("#fff09a", "#ffb81f"), ("#fffbe0", "#ffe25a"), ("#ffffff", "#d8e6ff")]


def toned_star(light, dark):
    fill = linear(light, dark, start=(0, 1.8), end=(0, 24.8), absolute=True)
    return [star_shape(12.5, 13.3, 11.5, "#7a4305", 1.2), star_shape(12.5, 13.3, 11.5, fill)]


def ring(radius, colour, width, dashes=None):
    style = {"stroke_dasharray": dashes} if dashes else {}
    return [circle(radius + 2, radius + 2, radius, "none", stroke=INK, stroke_width=width + 2.4),
            circle(radius + 2, radius + 2, radius, "none", stroke=colour, stroke_width=width,
                   **style)]


def finish_line():
    """A chequered line, 21 times as long as it is thick."""
    cells = [rect(x, y, 5, 5, INK)
             for x in range(0, 210, 5) for y in (0, 5) if (x // 5 + y // 5) % 2]
    return [rect(0, 0, 210, 10, WHITE), cells]


def bar_frame(glow=False):
    if glow:
        fade = linear((0, WHITE, 0.95), (0.5, "#fff3b8", 0.55), (1, WHITE, 0.9))
        return rect(2, 2, 396, 46, fade, rx=16)
    return [rect(1, 1, 398, 48, INK, rx=17, opacity=0.82),
            rect(3, 3, 394, 44, "none", rx=15, stroke=ACCENT, stroke_width=2.5)]


def arrow_up():
    return outlined(path("M8 1 15 12H10.5V29H5.5V12H1Z", linear(GOLD[0], GOLD[1])), width=1.2)


# Stripes of the swipe trail: (a colour at the core, one at the edge).
STRIPES = {
    1: ("#ffffff", "#bfe6ff"),
    2: ("#fff3b8", "#f7b21f"),
    3: ("#fff0a0", "#f0321e"),
    4: ("#e4fbff", "#1f8fff"),
    5: ("#f0ffe0", "#2cc850"),
    6: ("#ffe6ff", "#b04cf0"),
    7: ("#ffffff", "#ff5fa8"),
}


def stripe(core, edge):
    across = linear((0, edge, 0), (0.25, edge, 0.85), (0.5, core), (0.75, edge, 0.85), (1, edge, 0))
    return rect(0, 0, 32, 16, across)


def stripe_end(core, edge):
    tip = radial((0, core), (0.55, edge, 0.9), (1, edge, 0))
    return circle(8, 8, 8, tip)


def stripe_set():
    """The stripe albums' tile: three trails across a badge."""
    trails = [place(8, 16 + 15 * i, stripe(*STRIPES[i + 3]), scale=1.7)
              for i in range(3)]
    return [rect(2, 2, 66, 66, INK, rx=14), rect(4, 4, 62, 62, face(BLUE), rx=12),
            within(rect(4, 4, 62, 62, rx=12), place(0, 0, trails, rotate=-14))]


def flag_sheet(text, colour):
    """Seven frames of a pennant waving on its pole, each 80 by 110."""
    frames = []
    for frame in range(7):
        phase = frame / 7 * 2 * math.pi
        # The cloth flies high on the pole: the menu's ball stands in front of the rest.
        top = [(12 + x, 7 + 3 * math.sin(phase + x / 14)) for x in range(0, 63, 7)]
        bottom = [(x, y + 32) for x, y in reversed(top)]
        cloth = polygon(top + bottom, linear(colour[0], colour[1]))
        words = fitted(text, 60, 24, WHITE, "#fff3b8", 1.6)
        label = place(14, 11 + 3 * math.sin(phase + 2.3), words)
        frames.append(place(80 * frame, 0, [
            stroke("M10 6V106", INK, 5), stroke("M10 6V106", SILVER[1], 2.6),
            circle(10, 5, 4, GOLD[1], stroke=INK, stroke_width=1.5),
            outlined(cloth, width=1.5), label,
        ]))
    return frames


def flag_shadow_sheet():
    return [ellipse(132 * i + 66, 13, 52 + 8 * math.sin(i / 4 * 2 * math.pi), 7, INK, opacity=0.35)
            for i in range(4)]


# Symbols of the ambience editor's layers, drawn as the interface's glyphs are.
INK_OF_GLYPH = "currentColor"
SCENERY = [path("M-13 10-4-3 1 3 5-1 13 10Z", INK_OF_GLYPH), circle(6, -8, 3.6, INK_OF_GLYPH)]
PITCH = [rect(-13, -9, 26, 18, "none", stroke=INK_OF_GLYPH, stroke_width=2.6, rx=1.5),
         stroke("M0-9V9", INK_OF_GLYPH, 2.2), circle(0, 0, 4, "none", stroke=INK_OF_GLYPH,
                                                       stroke_width=2.2)]
LINES = stroke("M-12 7 12-1M-12-1 12-9M-12 15 12 7", INK_OF_GLYPH, 3, transform="translate(0 -3)")
GOAL = [stroke("M-13 11V-9H13V11", INK_OF_GLYPH, 3.4),
        stroke("M-7-9V11M0-9V11M7-9V11M-13-2H13M-13 5H13", INK_OF_GLYPH, 1.1)]
BALL = [circle(0, 0, 12, "none", stroke=INK_OF_GLYPH, stroke_width=2.8),
        polygon([polar(0, 0, 5.5, 72 * i) for i in range(5)], INK_OF_GLYPH)]
EDITOR_BUTTONS = {"sfondo": SCENERY, "campo": PITCH, "linee": LINES, "porta": GOAL, "ball": BALL}


def pattern_button(pattern):
    """A card that shows one of the pitch's two sets of lines."""
    scale = 0.75
    preview = place(5 - 330 * scale, 44 - field.FAR * scale, field.markings(pattern), scale=scale)
    card = [rect(2, 2, 96, 146, INK, rx=14), rect(5, 5, 90, 140, face(GREEN), rx=11),
            within(rect(5, 5, 90, 140, rx=11), preview)]
    return [card, place(0, 6, fitted(str(pattern), 100, 40, WHITE, ACCENT, 2))]


def gear(radius, colour):
    teeth = [place(0, 0, rect(-4, -radius - 5, 8, 10, colour, rx=2), rotate=45 * i)
             for i in range(8)]
    return [teeth, circle(0, 0, radius, colour), circle(0, 0, radius * 0.42, WHITE)]


def menu_ball(kind):
    badge = circle(0, 0, 24, WHITE, stroke=INK, stroke_width=3)
    if kind == "time":
        dial = [circle(0, 0, 22, WHITE, stroke=INK, stroke_width=3), stroke("M0-15V0H11", INK, 4)]
        return [ball(52.5, 52.5, 50), place(52.5, 52.5, dial)]
    if kind == "option":
        return [ball(52.5, 52.5, 50), place(52.5, 52.5, badge, gear(11, SLATE[2]))]
    if kind == "openfeint":
        links = [stroke("M-10 8 0-10 10 8Z", GREEN[2], 3.5),
                 [circle(x, y, 5.5, GREEN[1]) for x, y in ((-10, 8), (0, -10), (10, 8))]]
        return [ball(52.5, 52.5, 50), place(52.5, 52.5, badge, links)]
    if kind == "game_center":
        bubbles = [circle(x, y, 8.5, colour, opacity=0.9) for x, y, colour in
                   ((-7, -7, RED[1]), (7, -7, GOLD[1]), (-7, 7, BLUE[1]), (7, 7, GREEN[1]))]
        return [ball(52.5, 52.5, 50), place(52.5, 52.5, badge, bubbles)]
    return [ball(52.5, 52.5, 50), star(52.5, 54, 24)]


def write_buttons():
    for name, glyph in EDITOR_BUTTONS.items():
        write(FOLDER, f"tasto_{name}", 60, 60, square_button(GOLD, glyph), viewBox="0 0 50 50")
        write(FOLDER, f"tasto_{name}_on", 60, 60, square_button(GREEN, glyph), viewBox="0 0 50 50")
    for pattern in (1, 2):
        write(FOLDER, f"linee_button{pattern}", 100, 150, pattern_button(pattern))


def soft(colour, opacity):
    return radial((0, colour, opacity), (0.6, colour, opacity * 0.45), (1, colour, 0))


def write_presentation():
    fade = linear((0, "#000"), (1, "#737373"))
    write(FOLDER, "theme_mask", 150, 90, rect(-1, -1, 152, 92, fade))
    edges = linear((0, "#000"), (0.06, WHITE), (0.94, WHITE), (1, "#000"), end=(1, 0))
    write(FOLDER, "balls_mask", 660, 100, rect(-1, -1, 662, 102, edges))
    spot = radial((0, "#3a5cb8", 0.9), (1, INK, 0), centre=(0.21, 0.5), radius=0.45)
    write(FOLDER, "back_pres_back", 550, 275, panel(550, 275, 24), rect(0, 0, 550, 275, spot))
    write(FOLDER, "ball_glow", 230, 230, circle(115, 115, 115, soft("#fff3b8", 0.9)))
    write(FOLDER, "ball_title_om", 200, 40, ellipse(100, 20, 100, 20, soft(INK, 0.8)))


def draw():
    write_presentation()
    write_buttons()
    write_digits()
    write(FOLDER, "doppio_punti", 10, 45, place(0, 2, colon()), viewBox="0 0 10 45")
    write_label("goals_text", "SCORE", 165, 45)
    write(FOLDER, "goals_text_om", 165, 45, shadow_of(fitted("SCORE", 165, 45, INK, INK)))
    write_label("best_text", "RECORD", 165, 34.65)
    write(FOLDER, "best_text_om", 165, 34.65, shadow_of(fitted("RECORD", 165, 34.65, INK, INK)))
    write_label("best_shot", "BEST SHOT", 216.6, 34.65)
    write_label("arcade_goals_text", "MODE", 64, 30)
    write_label("game_goals_text", "ALL", 56, 30)
    write(FOLDER, "arcade_title", 250, 110, title("ARCADE", RED))
    write(FOLDER, "time_title", 250, 110, title("TIME", BLUE))

    write(FOLDER, "back_count", 568, 145, panel(568, 145, 18))
    write(FOLDER, "fine_ground", 497, 53, panel(497, 53, 16))
    write(FOLDER, "record_ok", 150, 120, stamp_badge("NEW RECORD", GREEN, -8))
    write(FOLDER, "record_no", 150, 120, stamp_badge("NO RECORD", SLATE, -8))
    write(FOLDER, "border_linea_arrivo", 400, 50, bar_frame())
    write(FOLDER, "border_linea_arrivo2", 400, 50, bar_frame(glow=True))
    write(FOLDER, "linea_arrivo", 210, 10, finish_line())
    write(FOLDER, "freccia_pos", 16, 30, arrow_up())

    write(FOLDER, "lock", 180, 216, lock(False))
    # Shown at 0.5 and 25.75 left of the closed lock, so its body lands on the closed one's.
    write(FOLDER, "lock_unlocked", 256, 216, lock(True), viewBox="-89.5 0 256 216")
    write(FOLDER, "unblocked", 400, 114, banner("UNLOCKED!"))
    write(FOLDER, "white", 16, 16, rect(0, 0, 16, 16, WHITE))
    write(FOLDER, "black2", 16, 16, rect(0, 0, 16, 16, "#000"))
    write(FOLDER, "set_stripe", 70, 70, stripe_set())
    for number, colours in STRIPES.items():
        write(FOLDER, f"line_{number}", 32, 16, stripe(*colours))
        write(FOLDER, f"line_{number}_fine", 16, 16, stripe_end(*colours))

    write(FOLDER, "esplosione", 80, 80, explosion())
    write(FOLDER, "stella", 25, 25, star(12.5, 13.3, 11.5, 1.2))
    # The bursts throw stars of three tones, from gold to white.
    for number, (light, dark) in enumerate(STAR_TONES, 1):
        write(FOLDER, f"stella{number}", 25, 25, toned_star(light, dark))
    mask = rect(-1, -1, 30, 30, "#000"), star_shape(14, 14.8, 13, WHITE)
    write(FOLDER, "stella_mask", 28, 28, mask)
    write(FOLDER, "fischio_back", 200, 200, halo())
    write(FOLDER, "cerchio1", 84, 84, ring(40, WHITE, 3))
    write(FOLDER, "cerchio2", 94, 94, ring(45, RED[1], 4, "10 6"))

    write(FOLDER, "ball_error_off", 30, 30, place(0, 0, crossed_ball(15, 15, 13), opacity=0.45))
    glow_ = radial((0.5, "#ffd84a", 0.9), (1, "#ff6a1a", 0))
    write(FOLDER, "ball_error_on_pres", 55, 55, circle(27.5, 27.5, 27.5, glow_),
          crossed_ball(27.5, 27.5, 17))
    for kind in ("time", "arcade", "option", "openfeint", "game_center"):
        write(FOLDER, f"ball_{kind}", 105, 105, menu_ball(kind))
    write(FOLDER, "time_text", 560, 110, flag_sheet("TIME", BLUE[1:]))
    write(FOLDER, "arcade_text", 560, 110, flag_sheet("ARCADE", RED[1:]))
    write(FOLDER, "bandiera_ombra", 528, 23, flag_shadow_sheet())
