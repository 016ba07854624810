"""Writes compact SVG. Elements are strings, and lists of them nest freely.

Keyword arguments become attributes (`stroke_width` is `stroke-width`). A gradient, clip or other
definition is used directly as an attribute's value; `write` gathers those that a picture needs.
"""

import hashlib
import math
import re
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"

_definitions = {}


def number(value, digits=2):
    text = f"{value:.{digits}f}".rstrip("0").rstrip(".")
    return "0" if text in ("", "-0") else re.sub(r"^(-?)0\.", r"\1.", text)


def join(*items):
    """Flattens nested elements into one string, skipping None."""
    return "".join(item if isinstance(item, str) else join(*item) for item in items if item)


def element(tag, *children, **attributes):
    text = "".join(
        f' {name.replace("_", "-")}="{value if isinstance(value, str) else number(value)}"'
        for name, value in attributes.items()
        if value is not None
    )
    body = join(*children)
    return f"<{tag}{text}>{body}</{tag}>" if body else f"<{tag}{text}/>"


# Colours


def mix(first, second, amount):
    """The "#rrggbb" colour that lies `amount` of the way from `first` to `second`."""
    channels = zip(_channels(first), _channels(second))
    return "#" + "".join(f"{round(a + (b - a) * amount):02x}" for a, b in channels)


def _channels(colour):
    digits = colour[1:] if len(colour) == 7 else "".join(c * 2 for c in colour[1:])
    return bytes.fromhex(digits)


# Path data


def coordinates(points, digits=1):
    text = " ".join(number(value, digits) for point in points for value in point)
    return text.replace(" -", "-")


def straight(points, closed=True, digits=1):
    return "M" + coordinates(points, digits) + ("Z" if closed else "")


def smooth(points, closed=False, digits=1):
    """Path data for a Catmull-Rom curve through the points."""
    points = list(points)
    ring = [points[-1], *points, *points[:2]] if closed else [points[0], *points, points[-1]]
    controls = []
    for before, start, end, after in zip(ring, ring[1:], ring[2:], ring[3:]):
        controls.append([start[i] + (end[i] - before[i]) / 6 for i in (0, 1)])
        controls.append([end[i] - (after[i] - start[i]) / 6 for i in (0, 1)])
        controls.append(end)
    curve = f"M{coordinates(points[:1], digits)}C{coordinates(controls, digits)}"
    return curve + ("Z" if closed else "")


def polar(x, y, radius, degrees):
    """Angles run clockwise from straight up."""
    angle = math.radians(degrees)
    return x + radius * math.sin(angle), y - radius * math.cos(angle)


def star_points(x, y, outer, inner, tips=5, turn=0):
    return [polar(x, y, inner if i % 2 else outer, turn + i * 180 / tips) for i in range(tips * 2)]


# Shapes


def rect(x, y, width, height, fill=None, **attributes):
    return element("rect", x=x, y=y, width=width, height=height, fill=fill, **attributes)


def circle(x, y, radius, fill=None, **attributes):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **attributes)


def ellipse(x, y, rx, ry, fill=None, **attributes):
    return element("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **attributes)


def path(data, fill=None, **attributes):
    return element("path", d=data, fill=fill, **attributes)


def polygon(points, fill=None, **attributes):
    return path(straight(points), fill, **attributes)


def stroke(data, colour, width=1, **attributes):
    """An unfilled path with round ends and corners."""
    style = {"stroke_linecap": "round", "stroke_linejoin": "round", **attributes}
    return path(data, "none", stroke=colour, stroke_width=width, **style)


def group(*children, **attributes):
    return element("g", *children, **attributes)


def place(x, y, *children, scale=1, rotate=0, flip=False, **attributes):
    """Puts a drawing's origin at (x, y); `flip` mirrors it left to right."""
    transform = f"translate({coordinates([(x, y)], 2)})" if x or y else ""
    if rotate:
        transform += f"rotate({number(rotate)})"
    if flip:
        transform += f"scale({number(-scale, 3)} {number(scale, 3)})"
    elif scale != 1:
        transform += f"scale({number(scale, 3)})"
    return group(*children, transform=transform or None, **attributes)


# Definitions


def define(tag, *children, **attributes):
    """Registers a definition and returns its id, which depends only on its content."""
    body = join(*children)
    name = "_" + hashlib.sha1(element(tag, body, **attributes).encode()).hexdigest()[:8]
    _definitions[name] = element(tag, body, id=name, **attributes)
    return name


def _stops(stops):
    for index, stop in enumerate(stops):
        if isinstance(stop, str):
            stop = (index / (len(stops) - 1), stop)
        opacity = stop[2] if len(stop) > 2 else None
        yield element("stop", offset=stop[0], stop_color=stop[1], stop_opacity=opacity)


def linear(*stops, start=(0, 0), end=(0, 1), absolute=False):
    """A gradient, top to bottom by default.

    A stop is a colour (spaced evenly), (offset, colour) or (offset, colour, opacity). Positions
    are fractions of the shape's box, or drawing units when `absolute`.
    """
    units = "userSpaceOnUse" if absolute else None
    ends = {"x1": start[0], "y1": start[1], "x2": end[0], "y2": end[1]}
    return f"url(#{define('linearGradient', _stops(stops), gradientUnits=units, **ends)})"


def radial(*stops, centre=(0.5, 0.5), radius=0.5, absolute=False):
    """A gradient from the centre outwards; stops and positions as for `linear`."""
    units = "userSpaceOnUse" if absolute else None
    disc = {"cx": centre[0], "cy": centre[1], "r": radius}
    return f"url(#{define('radialGradient', _stops(stops), gradientUnits=units, **disc)})"


def clip(*shapes):
    """A value for `clip_path`."""
    return f"url(#{define('clipPath', *shapes)})"


def blur(deviation):
    """A value for `filter`. Slow on large shapes."""
    effect = element("feGaussianBlur", stdDeviation=deviation)
    return f"url(#{define('filter', effect, x='-50%', y='-50%', width='200%', height='200%')})"


def shared(*children):
    """An element that draws the children, which are written once however often it is used."""
    return element("use", href="#" + define("g", *children))


# Files


def _with_definitions(body, ids="d"):
    """Prepends the definitions that `body` needs, renamed to short ids that begin with `ids`."""
    reference = re.compile(r"_[0-9a-f]{8}\b")
    needed = list(dict.fromkeys(reference.findall(body)))
    for name in needed:
        inner = dict.fromkeys(reference.findall(_definitions[name]))
        needed.extend(other for other in inner if other not in needed)
    if needed:
        body = element("defs", "\n".join(_definitions[name] for name in needed)) + "\n" + body
    return reference.sub(lambda match: f"{ids}{needed.index(match[0])}", body)


def write(folder, name, width, height, *children, ids="d", **attributes):
    """Writes assets/pictures/<folder>/<name>.svg, whose plain size is `width` by `height`.

    Pictures that are drawn into one another need `ids` of their own.
    """
    body = _with_definitions("\n".join(filter(None, map(join, children))), ids)
    size = {"width": width, "height": height, "viewBox": f"0 0 {number(width)} {number(height)}"}
    root = element("svg", f"\n{body}\n", xmlns="http://www.w3.org/2000/svg", **size | attributes)
    file = ASSETS / "pictures" / folder / f"{name}.svg"
    file.parent.mkdir(parents=True, exist_ok=True)
    # An unchanged picture keeps its time, so that the build does not draw it again.
    if not file.exists() or file.read_text() != root + "\n":
        file.write_text(root + "\n")
