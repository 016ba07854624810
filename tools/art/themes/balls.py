"""Balls of radius 50 about the origin, patterned by stamping motifs on a sphere.

A motif is a list of outlines whose coordinates are degrees of arc from its centre.
"""

import math
from itertools import product

from tools.art.svg import (
    circle,
    clip,
    ellipse,
    group,
    path,
    polar,
    radial,
    star_points,
    straight,
    stroke,
)
from tools.art.themes.paint import spread

RADIUS = 50
GOLDEN = (1 + math.sqrt(5)) / 2


def _unit(vector):
    length = math.hypot(*vector)
    return tuple(value / length for value in vector)


def _dot(a, b):
    return sum(p * q for p, q in zip(a, b))


def _cross(a, b):
    return tuple(a[i - 2] * b[i - 1] - a[i - 1] * b[i - 2] for i in range(3))


def _corners(*seeds):
    """The corners of a solid: the seeds with every sign, their axes taken in turn."""
    signed = {v for seed in seeds for v in product(*({value, -value} for value in seed))}
    return [_unit(v) for v in sorted({v[i:] + v[:i] for v in signed for i in range(3)})]


# Where motifs go. The gaps between TWELVE are TWENTY, and those between SIX are EIGHT.
SIX = _corners((0, 0, 1))
EIGHT = _corners((1, 1, 1))
TWELVE = _corners((0, 1, GOLDEN))
TWENTY = _corners((1, 1, 1), (0, GOLDEN, 1 / GOLDEN))
FRONT = [(0, 0, 1)]


def _project(point):
    """Tilts the sphere and flattens it; what lies behind is pushed out to the rim."""
    x, y, z = point
    y, z = y * math.cos(0.3) - z * math.sin(0.3), y * math.sin(0.3) + z * math.cos(0.3)
    x, z = x * math.cos(0.2) - z * math.sin(0.2), x * math.sin(0.2) + z * math.cos(0.2)
    reach = RADIUS if z > 0 else (RADIUS + 1) / math.hypot(x, y)
    return (x * reach, y * reach), z


def _outline(points):
    projected = [_project(point) for point in points]
    depths = [depth for _, depth in projected]
    return straight([flat for flat, _ in projected]) if max(depths) > 0.05 else ""


def _subdivided(outline, step=9):
    for start, end in zip(outline, [*outline[1:], outline[0]]):
        count = math.ceil(math.dist(start, end) / step) + 1
        yield from list(zip(spread(start[0], end[0], count), spread(start[1], end[1], count)))[:-1]


def _wrap(outline, centre, neighbour):
    """Lays an outline on the sphere around `centre`, its top towards `neighbour`."""
    right = _unit(_cross(centre, neighbour))
    down = _cross(centre, right)
    for x, y in _subdivided(outline):
        arc = math.hypot(x, y) or 1e-9
        along, out = math.cos(math.radians(arc)), math.sin(math.radians(arc)) / arc
        yield [c * along + (r * x + d * y) * out for c, r, d in zip(centre, right, down)]


def stamp(centres, motif, *colours):
    """The motif at each centre that can be seen, in the colours by turns."""
    drawn = []
    for index, centre in enumerate(c for c in centres if _project(c)[1] > -0.45):
        others = [other for other in centres if abs(_dot(other, centre)) < 0.99] or [(0, -1, 0)]
        neighbour = max(others, key=lambda other: round(_dot(other, centre), 6))
        data = "".join(_outline(_wrap(outline, centre, neighbour)) for outline in motif)
        drawn.append(data and path(data, colours[index % len(colours)]))
    return drawn


def band(latitude, width, colour, wave=0, waves=6):
    """A stripe around the ball, which may swing `wave` degrees up and down."""

    def point(east, north):
        longitude = math.radians(east)
        angle = math.radians(north + wave * math.cos(longitude * waves))
        ring = math.cos(angle)
        return ring * math.sin(longitude), math.sin(angle), ring * math.cos(longitude)

    top, bottom = latitude - width / 2, latitude + width / 2
    patch = [(-130, top), (130, top), (130, bottom), (-130, bottom)]
    return path(_outline(point(*corner) for corner in _subdivided(patch, 5)), colour)


# Motifs


def regular(sides, radius, turn=0):
    return [[polar(0, 0, radius, turn + i * 360 / sides) for i in range(sides)]]


def disc(radius):
    return regular(12 + int(radius * 0.6), radius)


def star(tips, outer, inner, turn=0):
    return [star_points(0, 0, outer, inner, tips, turn)]


def around(count, outline, turn=0):
    """An outline repeated about the centre."""
    angles = [math.radians(turn + i * 360 / count) for i in range(count)]
    return [
        [(x * math.cos(a) - y * math.sin(a), x * math.sin(a) + y * math.cos(a)) for x, y in outline]
        for a in angles
    ]


def petals(count, start, end, width, turn=0, twist=0):
    """Pointed leaves from radius `start` to `end`, bent by `twist` degrees."""

    def side(sign):
        for t in spread(0, 1, 9):
            radius = start + (end - start) * t
            half = math.degrees(width / 2 * math.sin(math.pi * t) / max(radius, 1))
            yield polar(0, 0, radius, twist * t + sign * half)

    return around(count, [*side(1), *reversed([*side(-1)])][:-1], turn)


def symmetric(*right_half):
    return [[*right_half, *((-x, y) for x, y in reversed(right_half) if x)]]


def seams(colour):
    """The stitching of the classic ball, whose pentagons lie at TWELVE."""
    spoke = [(-0.7, -20), (-0.7, -32), (0.7, -32), (0.7, -20)]
    side = [(0, -20.9), polar(0, 0, 20.9, 72), polar(0, 0, 19.3, 72), (0, -19.3)]
    return stamp(TWELVE, around(5, spoke) + around(5, side), colour)


PENTAGON = regular(5, 20.5)


def leather(colour, *pattern):
    """A whole ball. Its own shading is the same all round, since it spins."""
    curve = radial((0.62, "#1c2250", 0), (0.9, "#1c2250", 0.13), (1, "#1c2250", 0.3))
    return [
        circle(0, 0, RADIUS - 0.5, colour),
        group(pattern, clip_path=clip(circle(0, 0, RADIUS - 0.5))),
        circle(0, 0, RADIUS - 0.5, curve),
        circle(0, 0, RADIUS - 1.5, "none", stroke="#1d2140", stroke_width=3),
    ]


def error_ball():
    cross = "M-15-15 15 15M15-15-15 15"
    return leather(
        "#f5161d",
        seams("#b80a14"),
        stamp(TWELVE, PENTAGON, "#b80a14"),
        stroke(cross, "#8c0410", 17),
        stroke(cross, "#fff", 10),
    )


def shading():
    """Light and shadow that lie still over a spinning ball; strong, as it is shown faint."""
    shadow = radial(
        (0.5, "#0a0c28", 0), (0.78, "#0a0c28", 0.5), (1, "#0a0c28"), centre=(0.36, 0.3), radius=0.76
    )
    gleam = radial((0.35, "#fff"), (1, "#fff", 0))
    return [circle(0, 0, RADIUS, shadow), ellipse(0, -27, 25, 16, gleam, transform="rotate(-35)")]
