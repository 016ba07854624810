"""The full-screen pitch and goal of the ambience scenes, on the phone's 568 by 320 grid.

The scenes put the goal's sensor, crossbar and ground at fixed shares of the screen, so every
ambience draws its goal and its pitch in the same place.
"""

import math

from tools.art.svg import clip, group, linear, path, polygon, rect, straight, stroke
from tools.art.themes.paint import HEIGHT, WIDTH, shade, spread, tint

# Where the scenery meets the pitch, and the line the ball rolls on.
FAR = 196
GROUND = HEIGHT - HEIGHT / 4.9
# The crossbar's middle, which the scene's crossbar body stands on.
BAR = (WIDTH - WIDTH / 6 - WIDTH / 200, HEIGHT - HEIGHT / 3 - HEIGHT / 7 - HEIGHT / 300)

# The goal's corners: the far frame lies up and to the right of the near one.
NEAR_TOP, NEAR_FOOT = (BAR[0] + 6, BAR[1] + 7), (BAR[0] + 6, GROUND + 16)
FAR_TOP, FAR_FOOT = (BAR[0] - 6, BAR[1] - 7), (BAR[0] - 6, GROUND - 16)
# How much wider the pitch looks at the foot of the screen than at its far edge: so much that the
# goal line runs through both goal posts.
SPREAD = 0.27
DEPTH = 70


def far_edge():
    """It bows a little towards the horizon."""
    return [(x, FAR + 12 * (x / WIDTH - 0.5) ** 2) for x in spread(-2, WIDTH + 2, 9)]


def field_outline():
    return straight([*far_edge(), (WIDTH + 2, HEIGHT + 2), (-2, HEIGHT + 2)])


def lanes(count=9):
    """Mown bands that fan out towards the viewer."""
    bands = ""
    for i in range(-1, count + 1, 2):
        far = [WIDTH * (i / count), WIDTH * ((i + 1) / count)]
        near = [(x - WIDTH / 2) * (1 + SPREAD) + WIDTH / 2 for x in far]
        bands += straight([(far[0], FAR), (far[1], FAR), (near[1], HEIGHT), (near[0], HEIGHT)])
    return bands


def surface(colour, stripes, *details):
    """The pitch's covering: its colour deepens towards the viewer."""
    outline = field_outline()
    span = {"start": (0, FAR), "end": (0, HEIGHT), "absolute": True}
    fill = linear(tint(colour, 0.1), colour, shade(colour, 0.25), **span)
    rim = stroke(straight(far_edge(), closed=False), tint(colour, 0.35), 1.5)
    return [path(outline, fill), group(stripes, details, rim, clip_path=clip(path(outline)))]


def field_mask():
    return [rect(-1, -1, WIDTH + 2, HEIGHT + 2, "#000"), path(field_outline(), "#fff")]


def _depth(y):
    return (y - FAR - 6) / (HEIGHT - FAR - 6)


def _on_pitch(x, depth):
    """A point of the pitch: `depth` 0 on the far touch line, 1 at the foot of the screen."""
    across = WIDTH / 2 + (x - WIDTH / 2) * (1 + depth * SPREAD)
    return across, FAR + 6 + depth * (HEIGHT - FAR - 6)


def _chalk(*points, closed=False):
    return straight([_on_pitch(*point) for point in points], closed=closed)


def markings(pattern):
    """Chalk lines in perspective: a training pitch's (1) or the full markings (2)."""
    goal_x = WIDTH / 2 + (FAR_FOOT[0] - WIDTH / 2) / (1 + _depth(FAR_FOOT[1]) * SPREAD)
    lines = [f"M-10 {FAR + 6}H{WIDTH + 10}", _chalk((goal_x, 0), (goal_x, 1.2))]
    if pattern == 1:
        box = [(goal_x, 0.12), (goal_x - 60, 0.12), (goal_x - 60, 0.95), (goal_x, 0.95)]
        lines += [_chalk(*box), _chalk((80, 0), (80, 1.2)), _chalk((270, 0), (270, 1.2))]
        return stroke("".join(lines), "#fff", 2.2)
    box = [(goal_x, 0.08), (goal_x - 105, 0.08), (goal_x - 105, 1), (goal_x, 1)]
    small = [(goal_x, 0.25), (goal_x - 38, 0.25), (goal_x - 38, 0.78), (goal_x, 0.78)]
    arc = [(goal_x - 105 - 26 * math.sin(a), 0.54 + 0.3 * math.cos(a))
           for a in spread(0.2, 2.94, 25)]
    circle = [(60 + 62 * math.cos(a), 0.45 + 0.42 * math.sin(a)) for a in spread(0, 6.29, 61)]
    lines += [_chalk(*box), _chalk(*small), _chalk(*arc), _chalk(*circle)]
    lines += [_chalk((60, 0), (60, 1.2))]
    x, y = _on_pitch(goal_x - 72, 0.53)
    spot = f"M{x - 2.6:.1f} {y:.1f}a2.6 1.7 0 1 0 5.2 0 2.6 1.7 0 1 0-5.2 0z"
    return [stroke("".join(lines), "#fff", 2.2), path(spot, "#fff")]


def lines_mask(pattern):
    return [rect(-1, -1, WIDTH + 2, HEIGHT + 2, "#000"), markings(pattern)]


# The goal


def _mesh(outline, step, colour, width, opacity):
    """Netting: two sets of diagonal cords across the outline's box, clipped to the outline."""
    xs, ys = [x for x, _ in outline], [y for _, y in outline]
    top, height = math.floor(min(ys)), math.ceil(max(ys) - min(ys))
    starts = range(math.floor(min(xs)) - height, math.ceil(max(xs)) + step, step)
    down, up = f"l{height} {height}", f"l{height}-{height}"
    cords = "".join(f"M{x} {top}{down}M{x} {top + height}{up}" for x in starts)
    return stroke(cords, colour, width, opacity=opacity, clip_path=clip(polygon(outline)))


def _bar(start, end, colour, width):
    return [stroke(straight([start, end], closed=False), shade(colour, 0.45), width + 1.6),
            stroke(straight([start, end], closed=False), colour, width)]


def goal_back(post, net, bulge=0):
    """The far frame and the back and roof of the net, which the ball passes in front of."""
    back_top = (FAR_TOP[0] + DEPTH * 0.8 + bulge, FAR_TOP[1] + 14 + bulge * 0.2)
    back_foot = (FAR_FOOT[0] + DEPTH + bulge * 1.4, FAR_FOOT[1])
    near_back_top = (NEAR_TOP[0] + DEPTH * 0.8 + bulge, NEAR_TOP[1] + 14 + bulge * 0.2)
    near_back_foot = (NEAR_FOOT[0] + DEPTH + bulge * 1.4, NEAR_FOOT[1])
    side = [FAR_TOP, back_top, back_foot, FAR_FOOT]
    back = [back_top, near_back_top, near_back_foot, back_foot]
    roof = [FAR_TOP, back_top, near_back_top, NEAR_TOP]
    shadow = polygon([(FAR_FOOT[0], FAR_FOOT[1]), back_foot, near_back_foot, NEAR_FOOT], "#101830",
                     opacity=0.18)
    return [
        shadow,
        polygon(back, net, opacity=0.12),
        _mesh(side, 6, net, 0.7, 0.75),
        _mesh(back, 7, net, 0.8, 0.85),
        _mesh(roof, 6, net, 0.7, 0.8),
        stroke(straight([back_top, back_foot, near_back_foot], closed=False), shade(net, 0.15),
               1.1),
        _bar(FAR_TOP, FAR_FOOT, post, 3),
        _bar(FAR_FOOT, back_foot, shade(post, 0.2), 1.8),
        _bar(FAR_TOP, back_top, post, 1.8),
    ]


def goal_front(post, net, bulge=0):
    """The near post, the crossbar and the near side netting, which stand in front of the ball."""
    near_back_top = (NEAR_TOP[0] + DEPTH * 0.8 + bulge, NEAR_TOP[1] + 14 + bulge * 0.2)
    near_back_foot = (NEAR_FOOT[0] + DEPTH + bulge * 1.4, NEAR_FOOT[1])
    side = [NEAR_TOP, near_back_top, near_back_foot, NEAR_FOOT]
    lit_edge = [(NEAR_TOP[0] - 1, NEAR_TOP[1] + 3), (NEAR_FOOT[0] - 1, NEAR_FOOT[1] - 3)]
    gleam = stroke(straight(lit_edge, closed=False), tint(post, 0.7), 1)
    return [
        _mesh(side, 7, net, 0.8, 0.55),
        _bar(NEAR_TOP, near_back_top, post, 2),
        _bar(near_back_top, near_back_foot, shade(post, 0.15), 1.6),
        _bar(NEAR_FOOT, near_back_foot, shade(post, 0.2), 2),
        _bar(FAR_TOP, NEAR_TOP, post, 4.2),
        _bar(NEAR_TOP, NEAR_FOOT, post, 4.2),
        gleam,
    ]
