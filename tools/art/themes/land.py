"""Hills, mountains, mist and water."""

from random import Random

from tools.art.svg import clip, group, linear, mix, path, place, polygon, rect, smooth, stroke
from tools.art.themes.paint import HEIGHT, WIDTH, discs, repeated, scatter, shade, spread, tint


class Ridge:
    """A smooth skyline through heights that are spaced evenly across the picture."""

    def __init__(self, *heights):
        self.heights = heights
        self.line = smooth(zip(spread(0, WIDTH, len(heights)), heights))
        self.outline = f"{self.line}V{HEIGHT}H0Z"

    def at(self, x):
        last = len(self.heights) - 1
        index, t = divmod(max(0, min(x / WIDTH, 1)) * last, 1)
        a, b, c, d = (self.heights[max(0, min(int(index) + i, last))] for i in (-1, 0, 1, 2))
        return b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2

    def fill(self, top, bottom, rim=None):
        span = {"start": (0, min(self.heights)), "end": (0, max(self.heights) + 22)}
        body = path(self.outline, linear(top, bottom, absolute=True, **span))
        return [body, rim and stroke(self.line, rim, 1.2)]

    def points(self, left, right, count, depth=4):
        """Places to plant things, just below the skyline."""
        return [(x, self.at(x) + dy) for x, dy in scatter(left, 1, right, depth, count, count)]

    def woods(self, top, bottom, size=7, left=0, right=WIDTH):
        """A canopy of broad-leaved crowns along the skyline."""
        random = Random(size)
        points = self.points(left, right, int((right - left) / size))
        crowns = [(x, y, size * random.uniform(0.65, 1.15)) for x, y in points]
        lit = [(x - r * 0.15, y - r * 0.25, r * 0.72) for x, y, r in crowns[::2]]
        sunlight = path(discs(lit), tint(top, 0.12))
        return [path(discs(crowns), top), sunlight, self.fill(top, bottom)]

    def firs(self, top, bottom, size=12):
        """A conifer forest along the skyline."""
        tip = f"l{size * 0.34:g} {size * 1.2:g}h{-size * 0.68:g}z"
        points = self.points(0, WIDTH, int(WIDTH / size * 2.6), size * 0.55)
        return [
            path(repeated(tip, [(x, y - size) for x, y in points]), top),
            self.fill(top, bottom),
        ]

    def furrows(self, colour, towards, width=9):
        """Rows of a crop that run up the slope to the point `towards`."""
        x, y = towards
        rows = "".join(f"M{x} {y}L{foot} 300h{width * 2}z" for foot in range(-700, 1300, width * 5))
        return path(rows, colour, clip_path=clip(path(self.outline)))


def _jagged(start, end, steps, wobble, random):
    inner = [
        (x + random.uniform(-wobble, wobble), y + random.uniform(-wobble, wobble) * 0.7)
        for x, y in zip(spread(start[0], end[0], steps + 1), spread(start[1], end[1], steps + 1))
    ]
    return [start, *inner[1:-1], end]


def mountain(x, top, half_width, colour, base=250, snow=0, snow_colour="#fff"):
    """A faceted peak; `snow` is the share of its height that is white."""
    random = Random(x)
    height, peak = base - top, (x, top)
    left = _jagged(peak, (x - half_width, base), 7, height * 0.05, random)
    right = _jagged(peak, (x + half_width, base), 7, height * 0.05, random)
    spine = _jagged(peak, (x + half_width * 0.1, base), 6, height * 0.1, random)
    outline = left[::-1] + right[1:]

    snow_line = [
        (px, top + height * (snow + random.uniform(0.02, 0.11) * (-1) ** i))
        for i, px in enumerate(spread(x - half_width, x + half_width, 21))
    ]
    cap = snow and polygon([(x - half_width, top), *snow_line, (x + half_width, top)], snow_colour)
    gullies = [
        [
            (px, py),
            (px + height * 0.02, py + height * 0.3),
            (px - height * 0.09, py + height * 0.42),
        ]
        for px, py in left[1:5:2]
    ]
    shadows = [polygon(points, "#33408c") for points in [spine + right[::-1], *gullies]]
    details = group(cap, group(shadows, opacity=0.24), clip_path=clip(polygon(outline)))
    return [polygon(outline, colour), details]


def mist(top, bottom, colour, opacity=0.85):
    """Haze that thickens down to `bottom`, setting back whatever is drawn before it."""
    span = {"start": (0, top), "end": (0, bottom), "absolute": True}
    return rect(0, top, WIDTH, HEIGHT - top, linear((0, colour, 0), (1, colour, opacity), **span))


def water(horizon, far, near):
    fill = linear(far, near, start=(0, horizon), end=(0, 278), absolute=True)
    return rect(0, horizon, WIDTH, HEIGHT - horizon, fill)


def ripples(top, bottom, colour="#fff", opacity=0.45, left=0, right=WIDTH, count=42):
    random = Random(count)
    dashes = ""
    for x, y in scatter(left, top + 2, right, bottom, count, top):
        length = random.uniform(4, 10) * (1 + 2 * (y - top) / (bottom - top))
        dashes += f"M{x - length / 2:.0f} {y:.1f}q{length / 2:.0f}-1.4 {length:.0f} 0"
        dashes += f"q{-length / 2:.0f} 1 {-length:.0f} 0"
    return path(dashes, colour, opacity=opacity)


def glitter(x, top, bottom, colour, width=18):
    """The path of a low sun or moon on the water."""
    random = Random(x)
    dashes = ""
    for row, y in enumerate(range(top + 2, bottom, 3)):
        half = width * random.uniform(0.35, 1) * (1 + row * 0.07)
        dashes += f"M{x - half + random.uniform(-5, 5):.0f} {y}h{half * 2:.0f}"
    return stroke(dashes, linear((0, colour, 0.9), (1, colour, 0.25)), 1.3)


def reflection(drawing, waterline, opacity=0.3, squash=0.5):
    mirror = f"matrix(1 0 0 {-squash} 0 {waterline * (1 + squash):g})"
    below = clip(rect(0, waterline, WIDTH, HEIGHT))
    return group(group(drawing, transform=mirror), opacity=opacity, clip_path=below)


def boulder(colour):
    return [
        path("M-14 0-11-8-3-13 7-11 13-4 14 0Z", colour),
        path("M7-11 13-4 14 0H1L4-6Z", shade(colour)),
        path("M-11-8-3-13 7-11 4-6Z", tint(colour, 0.2)),
    ]


def dune(x, top, half_width, colour, dark, base=282):
    """A crest with a sharp, winding edge between its lit and its shaded slope."""
    w, h = half_width, base - top
    lee = f"M0 0C{w * 0.3:g} {h * 0.1:g} {w * 0.5:g} {h * 0.7:g} {w} {h}"
    windward = f"H{-w}C{-w * 0.5:g} {h * 0.6:g} {-w * 0.25:g} 0 0 0Z"
    edge = f"H{-w * 0.1:g}C{w * 0.4:g} {h * 0.55:g} {-w * 0.16:g} {h * 0.4:g} 0 0Z"
    lit = path(lee + windward, linear(colour, mix(colour, dark, 0.35)))
    return place(x, top, lit, path(lee + edge, linear(dark, mix(dark, colour, 0.25))))
