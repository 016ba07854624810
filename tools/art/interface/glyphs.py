"""One-colour symbols, about 28 units across and centred on the origin, in `currentColor`."""

from tools.art.interface.props import star_shape
from tools.art.interface.style import mirrored
from tools.art.svg import circle, coordinates, ellipse, path, place, polar, rect, stroke

_COLOUR = "currentColor"


def _solid(data, rounding=0):
    edge = {"stroke": _COLOUR, "stroke_width": rounding, "stroke_linejoin": "round"}
    return path(data, _COLOUR, fill_rule="evenodd", **(edge if rounding else {}))


def _line(data, width):
    return stroke(data, _COLOUR, width)


def _disc(x, y, radius):
    """Path data, for a hole in a solid shape."""
    arc = f"a{radius} {radius} 0 1 0"
    return f"M{x - radius:g} {y}{arc} {2 * radius} 0{arc} {-2 * radius} 0Z"


def _gear():
    profile = ((9.5, -15), (13, -9), (13, 9), (9.5, 15))
    teeth = [polar(0, 0, r, 45 * tooth + turn) for tooth in range(8) for r, turn in profile]
    return _solid(f"M{coordinates(teeth)}Z{_disc(0, 0, 5.5)}", 1.6)


_SPEAKER = _solid("M-13-4H-8L-1-10V10L-8 4H-13Z", 2)

BACK = _solid("M-12 0-1-10V-4H11V4H-1V10Z", 3)
PLAY = _solid("M-6.5-10 11 0-6.5 10Z", 4)
PAUSE = mirrored(rect(2.5, -11, 7.5, 22, _COLOUR, rx=2.2))
RETRY = [_line("M9.5 5A10.3 10.3 0 1 1 6-8", 5), _solid("M12.5-13V-2.5H2Z", 2)]
MAP = _solid("M-13-8-6-11V8L-13 11ZM-3-11 3-8V11L-3 8ZM6-8 13-11V8L6 11Z", 1.4)
CHECK = _line("M-10 1-3 8 10-8", 6.5)
PLUS = _line("M-10 0H10M0-10V10", 7)
GEAR = _gear()
INFO = [circle(0, -10, 3.6, _COLOUR), _solid("M-5-3H2.5V9H5.5V12H-5.5V9H-2.5V0H-5Z", 1.5)]
MUSIC = [
    _solid("M-5-9 11-12.5V-7L-5-3.5Z", 1.5),
    _line("M-4.3-8V8M10.3-11V5", 2.9),
    ellipse(-8, 8.5, 5.1, 4.2, _COLOUR),
    ellipse(6.6, 5.5, 5.1, 4.2, _COLOUR),
]
SOUND = [_SPEAKER, _line("M4-4.5Q7.5 0 4 4.5M8.5-9Q16 0 8.5 9", 2.8)]
STAR = star_shape(0, 1, 15, _COLOUR)
PEOPLE = [
    circle(-4.5, -6, 5.6, _COLOUR),
    _solid("M-14 11C-14-1.5 5-1.5 5 11Z", 1.5),
    circle(7.5, -4.5, 4.4, _COLOUR),
    _solid("M8.5 11Q8.5 5 5.5 2.3C11 .5 14.5 5 14.5 11Z", 1.2),
]
BUBBLE = _solid(
    "M-8-12H8Q14-12 14-6V2Q14 8 8 8H0L-8 14V8Q-14 8-14 2V-6Q-14-12-8-12Z"
    + "".join(_disc(x, -2, 2.2) for x in (-7, 0, 7))
)
TROPHY = [
    _solid("M-8-12H8V-5C8 0 5 3 1.5 4V9H6V12H-6V9H-1.5V4C-5 3-8 0-8-5Z", 1.5),
    mirrored(_line("M8-9H13C13-3 11 0 6 .5", 2.3)),
]
GAMEPAD = _solid(
    "M-8-9H8C13-9 14.5-2 15.5 5 16 11 10 12 7.5 8L5.5 5H-5.5L-7.5 8C-10 12-16 11"
    "-15.5 5-14.5-2-13-9-8-9ZM-8.7-5.8V-3.2H-11.3V-.8H-8.7V1.8H-6.3V-.8H-3.7"
    "V-3.2H-6.3V-5.8Z" + _disc(5.5, -0.5, 1.9) + _disc(9.3, -3.8, 1.9)
)
RANKING = [
    _solid("M-13 3H-7V12H-13ZM-3.5-2H3.5V12H-3.5ZM7 6H13V12H7Z", 1.6),
    star_shape(0, -9.5, 5.8, _COLOUR),
]
MEDAL = [
    _solid(_disc(0, 5, 9.5) + _disc(0, 5, 7.2)),
    star_shape(0, 5.3, 5.6, _COLOUR),
    mirrored(_solid("M4-13H10.5L6-5.5Q3.5-7 1.2-7Z", 1)),
]
GIFT = mirrored(
    _solid("M2-5H12.5V0H2ZM2 3H10.5V12.5H2Z", 1.2),
    _line("M0-7C3-16 12-13 7.5-8.5Q5-7 0-7", 2.3),
)


def stamp(glyph, x, y, colour, scale=1, **attributes):
    return place(x, y, glyph, scale=scale, color=colour, **attributes)
