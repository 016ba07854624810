"""Writes the pictures of the ambience scenes: python3 -m tools.art.ambience"""

import hashlib

from tools.art import svg
from tools.art.ambience import field, pieces, skins
from tools.art.ambience.places import AMBIENCES
from tools.art.interface.style import INK, WHITE
from tools.art.svg import circle, element, linear, place, rect, write
from tools.art.themes.paint import HEIGHT, WIDTH

FOLDER = "ambience"
SCREENS = "ambience/screens"
# Full-screen layers are 800 by 480 and drawn on the phone's grid, which the build keeps.
SCREEN = {"viewBox": f"0 0 {WIDTH} {HEIGHT}", "preserveAspectRatio": "none"}


def write_screen(name, *children):
    write(SCREENS, name, 800, 480, *children, ids=name + "_", **SCREEN)


def included(*names):
    """The full-screen layers drawn one over another. The build watches only a picture's own
    file, which so changes whenever one of theirs does."""
    files = [svg.ASSETS / "pictures" / SCREENS / f"{name}.svg" for name in names]
    digest = hashlib.sha1(b"".join(file.read_bytes() for file in files)).hexdigest()[:8]
    xinclude = "http://www.w3.org/2001/XInclude"
    layers = [element("include", xmlns=xinclude, href=f"screens/{name}.svg") for name in names]
    return [f"<!-- {digest} -->", layers]


def view(box, names):
    """The part (x, y, width, height) of the grid that the layers show."""
    x, y, width, height = (value * scale for value, scale in zip(box, (800 / WIDTH, 1.5) * 2))
    frame = {"viewBox": f"{x:.1f} {y:.1f} {width:.1f} {height:.1f}", "preserveAspectRatio": "none"}
    return element("svg", included(*names), width="100%", height="100%", **frame)


def write_ambience(number, ambience):
    scenery, pitch = ambience.scenery(), ambience.pitch()
    write_screen(f"background_{number}", scenery, pitch)
    veil = linear((0, INK, 0.35), (0.5, INK, 0.1), (1, INK, 0.55))
    menu = rect(0, 0, WIDTH, HEIGHT, veil)
    write_screen(f"background_menu_{number}", scenery, pitch, menu)
    write_screen(f"campo_{number}", pitch)
    for frame, bulge in (("", 0), ("_1", 5), ("_2", 10)):
        write_screen(f"porta_{number}{frame}", field.goal_back(ambience.post, ambience.net, bulge))
        write_screen(f"meta_porta_{number}{frame}",
                     field.goal_front(ambience.post, ambience.net, bulge))

    scene = [f"background_{number}", f"porta_{number}", f"meta_porta_{number}"]
    write(FOLDER, f"theme_{number}_min", 150, 90, view((0, 0, WIDTH, HEIGHT), scene))
    for index, (x, y, side) in enumerate(ambience.photos, 1):
        photo = element("svg", view((x, y, side, side), scene), x=10, y=10, width=230, height=230)
        shadow = rect(4, 6, 242, 242, "#000", opacity=0.25, rx=3)
        prints = [shadow, rect(2, 2, 246, 246, WHITE, rx=3)]
        write(FOLDER, f"foto_{number}_{index}", 250, 250, prints, photo,
              rect(10, 10, 230, 230, "none", stroke=INK, stroke_width=0.8, stroke_opacity=0.3))


def end_backdrop():
    """The end screen's ground, lit from the top-left and soft at its left edge."""
    light = svg.radial((0, "#3a5cb8"), (1, "#101a40"), centre=(0.25, 0.1), radius=1)
    beams = [svg.polygon([(0, -20), (90 + 120 * i, HEIGHT), (150 + 120 * i, HEIGHT)])
             for i in range(5)]
    edge = linear((0, INK, 0.6), (0.04, INK, 0), end=(1, 0))
    return [rect(0, 0, WIDTH, HEIGHT, light), svg.group(beams, fill=WHITE, opacity=0.05),
            rect(0, 0, WIDTH, HEIGHT, edge)]


# Half as large again as they are shown, so that they stay crisp while they turn.
BALL_SIZE = 45


def write_balls():
    for number in range(1, skins.COUNT + 1):
        drawing = place(BALL_SIZE / 2, BALL_SIZE / 2, skins.skin(number), scale=BALL_SIZE / 100)
        write(FOLDER, f"ball_{number}", BALL_SIZE, BALL_SIZE, drawing)
    # Every skin is cut to the same disc, and so is the error ball.
    disc = rect(0, 0, 96, 96, "#000"), circle(48, 48, 45, "#fff")
    for name in [*(f"ball_{number}" for number in range(1, skins.COUNT + 1)), "ball_error_on"]:
        write(FOLDER, f"mask_{name}", 96, 96, disc)


def main():
    write_balls()
    write_screen("campo_maschera", field.field_mask())
    for pattern in (1, 2):
        write_screen(f"linee_campo_mask_{pattern}", field.lines_mask(pattern))
    for number, ambience in enumerate(AMBIENCES, 1):
        write_ambience(number, ambience)
    pieces.draw()
    dim = svg.radial((0.3, INK, 0.55), (1, INK, 0.95))
    write_screen("background_fine", rect(0, 0, WIDTH, HEIGHT, dim))
    write_screen("background_fine2", end_backdrop())


if __name__ == "__main__":
    main()
