"""The canvas of a background, and the shading that all themes share. Light comes from the left."""

from random import Random

from tools.art.svg import coordinates, ellipse, linear, mix, path, place, radial, shared

WIDTH = 568
HEIGHT = 320


def shade(colour, amount=0.22):
    return mix(colour, "#2a2560", amount)


def tint(colour, amount=0.25):
    return mix(colour, "#fffbe6", amount)


def two_tone(light, dark=None, at=0.64):
    """A fill with a lit face and, from `at` of the width on, a face in shadow."""
    return linear((at, light), (at, dark or shade(light)), end=(1, 0))


def rounded(colour, dark=None):
    """A fill for towers, trunks and domes."""
    dark = dark or shade(colour, 0.3)
    return linear((0, colour), (0.25, tint(colour)), (0.55, colour), (1, dark), end=(1, 0))


def glow(x, y, radius, colour, opacity=0.7, squash=1):
    fade = radial((0, colour, opacity), (0.45, colour, opacity * 0.38), (1, colour, 0))
    return ellipse(x, y, radius, radius * squash, fade)


def mirrored(*children):
    return [*children, place(0, 0, *children, flip=True)]


def halves(right_half, light, dark=None):
    """A symmetric shape, lit on the left. The outline hides the seam between the halves."""
    dark = dark or shade(light)
    left = path(right_half, light, stroke=light, stroke_width=0.4)
    return [place(0, 0, left, flip=True), path(right_half, dark, stroke=dark, stroke_width=0.4)]


def spread(first, last, count):
    return [first + (last - first) * i / max(count - 1, 1) for i in range(count)]


def scatter(left, top, right, bottom, count, seed=0):
    """Points spread over a box without clumps, the farthest first."""
    random = Random(seed)
    step = (right - left) / count
    points = [
        (left + step * (i + random.random()), random.uniform(top, bottom)) for i in range(count)
    ]
    return sorted(points, key=lambda point: point[1])


def copies(drawing, spots):
    """The drawing at each (x, y, scale); a negative scale mirrors it."""
    stamp = shared(drawing)
    return [place(round(x, 1), round(y, 1), stamp, scale=abs(s), flip=s < 0) for x, y, s in spots]


def strew(drawing, points, smallest=0.7, largest=1.1):
    random = Random(len(points))
    return copies(drawing, [(x, y, round(random.uniform(smallest, largest), 2)) for x, y in points])


def repeated(outline, points):
    """Path data that draws a relative outline from each point."""
    return "".join(f"M{coordinates([point])}{outline}" for point in points)


def discs(circles):
    """Path data for the union of circles (x, y, radius)."""
    data = ""
    for x, y, radius in circles:
        r = round(radius, 1)
        data += f"M{coordinates([(x, y - r)])}a{r:g} {r:g} 0 1 0 .01 0z"
    return data
