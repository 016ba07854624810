"""The line that the ball bounces on, on a grid 800 by 120 centred on the pitch picture."""

from random import Random

BOTTOM = 60
LEVEL = -17

CANYON = [
    *[(-400, -17), (-353, -15), (-336, -17), (-170, -15), (-140, -18.5), (-124, -16.5)],
    *[(-106, -18.5), (-76, -16.5), (7, -17), (24, -18), (55, -16.5), (70, -18.5), (111, -16.5)],
    *[(128, -17), (216, -15), (238, -16), (297, -16.5), (320, -17), (355, -16), (400, -19)],
]

# Paving, boards and trodden ice hardly rise or fall.
PAVED_THEMES = {5, 8, 10, 12, 13, 18, 22, 23}

# A crest flatter than this change of slope starts a new polygon, so each is clearly convex.
FLATTEST_CORNER = 0.051


def line(theme):
    if theme == 1:
        return CANYON
    random = Random(theme)
    steps = 1 if theme in PAVED_THEMES else 3
    # The wall stands in the middle and the goal beyond 300: both get level ground.
    left = [x + random.randint(-12, 12) for x in range(-345, -50, 56)]
    right = [x + random.randint(-12, 12) for x in range(68, 260, 58)]

    def bumps(xs):
        return [(x, LEVEL + random.randint(-steps, steps) / 2) for x in xs]

    middle, goal = [(-16, LEVEL), (16, LEVEL)], [(300, LEVEL), (400, LEVEL)]
    return [(-400, LEVEL), *bumps(left), *middle, *bumps(right), *goal]


def _slope(start, end):
    return (end[1] - start[1]) / (end[0] - start[0])


def shape_set(theme):
    """Convex polygons, clockwise, that fill the strip below the line."""
    points = line(theme)
    crests = [points[:2]]
    for before, corner, after in zip(points, points[1:], points[2:]):
        if _slope(corner, after) - _slope(before, corner) > FLATTEST_CORNER:
            crests[-1].append(after)
        else:
            crests.append([corner, after])
    return [[*top, (top[-1][0], BOTTOM), (top[0][0], BOTTOM)] for top in crests]
