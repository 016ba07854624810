"""The states' shapes, in units of the 568 by 320 map.

outlines.json is Natural Earth data (public domain), simplified and bent so that neighbours fit
together inside the frames that assets/content/stati.tsv gives them.
"""

import csv
import json
import math
from dataclasses import dataclass
from pathlib import Path

from tools.art.svg import ASSETS

MAP_WIDTH, MAP_HEIGHT = 568, 320


def points(text):
    """Reads "x y, x y, ..."."""
    return [tuple(map(float, pair.split())) for pair in text.split(",")]


@dataclass
class Outline:
    frame: tuple  # left, top, width, height
    land: list  # rings of points
    shallows: list  # rings around the land that leave out the neighbours' share

    def contains(self, x, y):
        crossings = sum(
            (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay)
            for ring in self.land
            for (ax, ay), (bx, by) in zip(ring, ring[1:] + ring[:1])
        )
        return crossings % 2 == 1


def along(line, step):
    """Points about `step` apart on a polyline."""
    for (ax, ay), (bx, by) in zip(line, line[1:]):
        count = max(1, round(math.hypot(bx - ax, by - ay) / step))
        for i in range(count):
            yield ax + (bx - ax) * i / count, ay + (by - ay) * i / count
    yield line[-1]


def frame(row):
    width, height = float(row["width"]) * MAP_WIDTH, float(row["height"]) * MAP_HEIGHT
    x, y = float(row["x"]) * MAP_WIDTH, float(row["y"]) * MAP_HEIGHT
    return x - width / 2, y - height / 2, width, height


def load():
    """Yields each state's name and outline."""
    shapes = json.loads(Path(__file__).with_suffix(".json").read_text())
    lines = (ASSETS / "content" / "stati.tsv").read_text(encoding="utf-8").splitlines()
    for row in csv.DictReader((line for line in lines if line[:1] not in "#"), delimiter="\t"):
        name = row["file"].removesuffix("_mappa")
        rings = {part: list(map(points, text)) for part, text in shapes[name].items()}
        yield name, Outline(frame(row), **rings)
