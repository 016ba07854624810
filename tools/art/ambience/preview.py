"""Lays an ambience's layers as its scenes do, with a ball before and one in the goal:
python3 -m tools.art.ambience.preview 3 /tmp/snow.png --size 1024x768 --frame _2"""

import argparse
import shutil
import subprocess
import tempfile
from pathlib import Path

from tools.art.svg import ASSETS
from tools.art.themes.paint import HEIGHT, WIDTH

SCREENS = ASSETS / "pictures" / "ambience" / "screens"


def layers(number, frame, lines):
    def include(name):
        return f'<xi:include href="{name}.svg"/>'

    def mask(name):
        box = 'maskUnits="userSpaceOnUse" x="0" y="0" width="800" height="480"'
        return f'<mask id="{name}" {box}>{include(name)}</mask>'

    ball_y = HEIGHT - HEIGHT / 4.9 - 15
    balls = (
        f'<g transform="scale({800 / WIDTH} {480 / HEIGHT})">'
        f'<circle cx="{WIDTH * 0.62}" cy="{ball_y}" r="15" fill="#fff" stroke="#14224f"/>'
        f'<circle cx="{WIDTH * 0.855}" cy="{ball_y - 40}" r="15" fill="#f4c430" stroke="#14224f"/>'
        "</g>"
    )
    return (
        f"<defs>{mask('campo_maschera')}{mask(f'linee_campo_mask_{lines}')}</defs>"
        + include(f"background_{number}")
        + f'<g mask="url(#campo_maschera)" opacity="0.5">{include(f"background_{number}")}</g>'
        + f'<rect width="800" height="480" fill="#ffffc8" fill-opacity="0.7" '
        f'mask="url(#linee_campo_mask_{lines})"/>'
        + include(f"porta_{number}{frame}")
        + balls
        + include(f"meta_porta_{number}{frame}")
    )


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("number", type=int)
    parser.add_argument("output", type=Path)
    parser.add_argument("--size", default="1136x640", help="the screen in pixels")
    parser.add_argument("--frame", default="", help="the goal's frame: '', '_1' or '_2'")
    parser.add_argument("--lines", type=int, default=2)
    options = parser.parse_args()

    width, height = options.size.split("x")
    xinclude = 'xmlns:xi="http://www.w3.org/2001/XInclude"'
    root = (
        f'<svg xmlns="http://www.w3.org/2000/svg" {xinclude} width="{width}" height="{height}" '
        f'viewBox="0 0 800 480" preserveAspectRatio="none">'
    )
    svg = root + layers(options.number, options.frame, options.lines) + "</svg>"
    # The layers are included from their own folder, which so stays as it is.
    with tempfile.TemporaryDirectory() as folder:
        for file in SCREENS.glob("*.svg"):
            shutil.copy(file, folder)
        (Path(folder) / "preview.svg").write_text(svg)
        command = ["rsvg-convert", "--output", options.output, Path(folder) / "preview.svg"]
        subprocess.run(command, check=True)


if __name__ == "__main__":
    main()
