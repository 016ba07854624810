"""Objects that appear in several families of pictures."""

from tools.art.interface.style import GOLD, INK, RED, WHITE, face, outlined, within
from tools.art.svg import (
    circle,
    ellipse,
    linear,
    path,
    place,
    polar,
    polygon,
    radial,
    rect,
    shared,
    star_points,
    straight,
    stroke,
)

# A ball's leather, its patches and its outline.
PLAIN_BALL = ((WHITE, "#e4ecf8"), "#1f2b52", INK)
GOLDEN_BALL = (GOLD, "#c47d0e", "#6b3f05")
ERROR_BALL = (RED, "#7d0d12", "#4a070b")


def ball(x, y, radius, skin=PLAIN_BALL, turn=12, rim=1.2):
    leather, patch, outline = skin
    fifth = [
        stroke("M0-18V-33M16-42 35-28.2", patch, 2),
        path("M0-32 17-42 12-56H-12L-17-42Z", patch),
    ]
    pattern = [
        polygon([polar(0, 0, 20, 72 * corner) for corner in range(5)], patch),
        [place(0, 0, shared(fifth), rotate=72 * i) for i in range(5)],
    ]
    lit = radial(*leather[:2], centre=(0.35, 0.3), radius=0.8 if skin == PLAIN_BALL else 0.5)
    body = [
        circle(0, 0, 50, lit),
        within(circle(0, 0, 50), place(0, 0, pattern, rotate=turn)),
        path("M41-28.6A50 50 0 1 1-37 33.6 56 56 0 0 0 41-28.6", outline, opacity=0.16),
        place(-20, -29, ellipse(0, 0, 15, 7, WHITE, opacity=0.35), rotate=-35),
    ]
    return [circle(x, y, radius + rim, outline), place(x, y, body, scale=radius / 50)]


def crossed_ball(x, y, radius, rim=1.2):
    """The error ball, which is also the mark of an error."""
    cross = "M-5-5 5 5M5-5-5 5"
    mark = [stroke(cross, ERROR_BALL[2], 6.2), stroke(cross, WHITE, 3.8)]
    return [ball(x, y, radius, ERROR_BALL, rim=rim), place(x, y, mark, scale=radius / 14)]


def star_shape(x, y, radius, fill, swell=0, **attributes):
    """A plump star with round tips, grown by `swell` all round."""
    data = straight(star_points(x, y, radius * 0.88, radius * 0.47))
    rounding = {"stroke_width": radius * 0.24 + 2 * swell, "stroke_linejoin": "round"}
    return path(data, fill, stroke=fill, **rounding, **attributes)


def star(x, y, radius, rim=1.2):
    points = star_points(x, y, radius * 0.88, radius * 0.47)
    facets = [polygon([(x, y), points[i], points[i + 1]]) for i in range(0, 10, 2)]
    lit = linear("#fff09a", "#ffb81f", start=(0, y - radius), end=(0, y + radius), absolute=True)
    return [
        star_shape(x, y, radius, "#7a4305", rim),
        star_shape(x, y, radius, lit),
        place(0, 0, facets, fill="#e68a00", opacity=0.4),
    ]


def sparkle(x, y, radius, colour=WHITE, **attributes):
    return polygon(star_points(x, y, radius, radius * 0.28, 4), colour, **attributes)


def burst(x, y, radius):
    """The flash of a hit."""
    return [
        polygon(star_points(x, y, radius, radius * 0.5, 8, 10), "#ffb52e"),
        polygon(star_points(x, y, radius * 0.62, radius * 0.32, 8, 10), "#fffbe0"),
    ]


def bulls_eye(x, y, radius, squash=1):
    tones = ((1, RED[1]), (0.76, WHITE), (0.53, RED[1]), (0.3, WHITE), (0.15, RED[1]))
    return [
        ellipse(x, y, radius * squash + 1.2, radius + 1.2, INK),
        [ellipse(x, y, radius * squash * size, radius * size, tone) for size, tone in tones],
    ]


def stopwatch(x, y, radius):
    case = outlined(
        rect(-3.5, -17, 7, 3.5, GOLD[1], rx=1.2),
        rect(-1.5, -15, 3, 4, GOLD[2]),
        place(0, 0, rect(-2, -15.5, 4, 5, GOLD[1], rx=1), rotate=45),
        circle(0, 0, 12, face(("#ffb347", "#f37121"))),
    )
    dial = [
        circle(0, 0, 9.2, WHITE),
        path("M0 0V-9.2A9.2 9.2 0 0 1 9.2 0Z", "#ffd9a8"),
        stroke("M0-6.5V0H5", INK, 1.9),
    ]
    return place(x, y, case, dial, scale=radius / 12)


def flame():
    """A fireball's tail, for a ball of radius 15 at the origin that flies to the right."""
    outer = (
        "M2-18C-14-20-26-14-46-17-40-13-36-12-33-10-46-10-58-6-79-7-66-2-58-1-50 0"
        "-56 3-62 5-70 9-54 8-44 8-35 10-38 13-42 15-47 17-28 15-14 20 2 18A18 18 0 0 0 2-18Z"
    )
    inner = (
        "M2-14C-10-15-18-11-30-11-26-8-24-7-22-6-32-5-42-3-54-2-42 2-32 3-23 5"
        "-26 8-28 9-32 11-18 11-10 15 2 14A14 14 0 0 0 2-14Z"
    )
    across = {"start": (0, 0), "end": (1, 0)}
    return [
        path(outer, linear((0, "#f0321e"), (0.4, "#ff6a1a"), (1, "#ffb52e"), **across)),
        path(inner, linear("#ffc233", "#fff6c4", **across)),
    ]
