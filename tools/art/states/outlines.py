"""The states' shapes, in units of the 568 by 320 map.

outlines.json is Natural Earth data (public domain), simplified and bent so that neighbours fit
together inside their frames. A frame is the state's place and size in the table `stati`.
"""

import json
import math
from dataclasses import dataclass
from pathlib import Path


def points(text):
    """Reads "x y, x y, ..."."""
    return [tuple(map(float, pair.split())) for pair in text.split(",")]


@dataclass
class Outline:
    frame: list  # left, top, width, height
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


def load():
    data = json.loads(Path(__file__).with_suffix(".json").read_text())
    return {
        name: Outline(
            shape["frame"], list(map(points, shape["land"])), list(map(points, shape["shallows"]))
        )
        for name, shape in data.items()
    }
