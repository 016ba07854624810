"""Renders a contact sheet: python3 -m tools.art.sheet themes /tmp/balls.png --match 'ball_*'"""

import argparse
import base64
import re
import subprocess
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from tools.art.svg import ASSETS, element, rect

GAP = 8
CAPTION = 14
NARROWEST_CELL = 90


def natural_order(file):
    return [int(part) if part.isdigit() else part for part in re.split(r"(\d+)", file.stem)]


def render(file, zoom):
    """Returns the picture as a data address, with its width and height in pixels."""
    png = subprocess.check_output(["rsvg-convert", "--zoom", str(zoom), file])
    width, height = (int.from_bytes(png[at : at + 4], "big") for at in (16, 20))
    return "data:image/png;base64," + base64.b64encode(png).decode(), width, height


def lay_out(names, pictures, sheet_width):
    """Returns the captioned pictures in rows, and the height that they take."""
    cells = []
    x, y, bottom = GAP, GAP, 0
    for name, (address, width, height) in zip(names, pictures):
        if x > GAP and x + width > sheet_width:
            x, y = GAP, bottom
        cells.append(element("text", name, x=x, y=y + 10, font_size=10, fill="#fff"))
        cells.append(element("image", href=address, x=x, y=y + CAPTION, width=width, height=height))
        x += max(width, NARROWEST_CELL) + GAP
        bottom = max(bottom, y + CAPTION + height + GAP)
    return cells, bottom


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", help="a folder of assets/pictures")
    parser.add_argument("output", type=Path, help="the PNG file to write")
    parser.add_argument("--match", nargs="+", default=["*"], help="patterns for the names")
    parser.add_argument("--zoom", type=float, default=1)
    parser.add_argument("--width", type=int, default=1750)
    parser.add_argument("--ground", default="#4a6a84", help="the colour behind the pictures")
    options = parser.parse_args()

    folder = ASSETS / "pictures" / options.folder
    found = {file for pattern in options.match for file in folder.glob(pattern + ".svg")}
    if not found:
        parser.error(f"no picture in {folder} matches")
    files = sorted(found, key=natural_order)
    with ThreadPoolExecutor(3) as pool:
        pictures = list(pool.map(lambda file: render(file, options.zoom), files))

    cells, height = lay_out([file.stem for file in files], pictures, options.width)
    ground = rect(0, 0, options.width, height, options.ground)
    size = {"width": options.width, "height": height}
    sheet = element("svg", ground, cells, xmlns="http://www.w3.org/2000/svg", **size)
    command = ["rsvg-convert", "--unlimited", "--output", options.output]
    subprocess.run(command, input=sheet.encode(), check=True)


if __name__ == "__main__":
    main()
