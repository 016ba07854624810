"""Writes every theme's pictures, and the shapes that the ball meets on its pitch."""

import hashlib
import importlib
import json

from tools.art import svg
from tools.art.themes import balls, pitch, surface
from tools.art.themes.paint import HEIGHT, WIDTH

FOLDER = "themes"

# In the order of the theme numbers.
PLACES = """
    canyon italy spain savanna brazil china egypt france greenland india england new_york
    australia canada home miami madagascar argentina russia arabia romania greece germany
    scandinavia
""".split()

# Half as large again as they are shown, so that they stay crisp while they turn.
BALL_SIZE = 45
MAP_BALL_SIZE = 60

VEIL = "#35508c"


def write_view(name, source, width, height, crop):
    """Writes a picture that shows the part `crop` of another."""
    # The build only watches a picture's own file, so that must change when its source does.
    drawing = (svg.ASSETS / "pictures" / FOLDER / f"{source}.svg").read_bytes()
    digest = f"<!-- {hashlib.sha1(drawing).hexdigest()[:8]} -->"
    include = svg.element("include", xmlns="http://www.w3.org/2001/XInclude", href=f"{source}.svg")
    svg.write(FOLDER, name, width, height, digest, include, viewBox=crop)


def write_ball(name, size, drawing):
    svg.write(FOLDER, name, size, size, svg.place(size / 2, size / 2, drawing, scale=size / 100))


def veil():
    """Sets the scenery back where the game is played, so that ball and obstacles stand out."""
    shade = svg.linear((0, VEIL, 0), (0.55, VEIL, 0.26), (1, VEIL, 0.34))
    return svg.rect(0, 150, WIDTH, HEIGHT - 150, shade)


def write_theme(number, place):
    background, ball = f"background_{number}", f"ball_{number}"
    svg.write(FOLDER, background, WIDTH, HEIGHT, place.background(), veil())
    write_view(f"{background}_min", background, 80, 45, "14 12 480 270")

    svg.write(FOLDER, f"campo_{number}", WIDTH, pitch.HEIGHT, place.ground(pitch.Strip(number)))

    write_ball(ball, BALL_SIZE, place.ball())
    write_view(f"{ball}_mappa", ball, MAP_BALL_SIZE, MAP_BALL_SIZE, f"0 0 {BALL_SIZE} {BALL_SIZE}")
    mask = svg.rect(0, 0, 96, 96, "#000"), svg.circle(48, 48, 45, "#fff")
    svg.write(FOLDER, f"mask_{ball}", 96, 96, mask)


def write_shape_sets(numbers):
    sets = (f'  "hopsary{n}": {json.dumps(surface.shape_set(n))}' for n in numbers)
    file = svg.ASSETS / "content" / "pitches.json"
    file.parent.mkdir(exist_ok=True)
    file.write_text("{\n" + ",\n".join(sets) + "\n}\n")


def main():
    for number, name in enumerate(PLACES, 1):
        write_theme(number, importlib.import_module(f"tools.art.themes.places.{name}"))
    write_ball("ball_error", BALL_SIZE, balls.error_ball())
    write_ball("ombra_palla", MAP_BALL_SIZE, balls.shading())
    write_shape_sets(range(1, len(PLACES) + 1))


if __name__ == "__main__":
    main()
