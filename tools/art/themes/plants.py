"""Trees and shrubs, each standing on its origin."""

from tools.art.svg import circle, linear, path, place, shared, stroke
from tools.art.themes.paint import copies, discs, halves, shade, tint, two_tone

CROWN = [(0, -44, 13), (-13, -36, 11), (13, -37, 11), (-18, -26, 8), (18, -26, 9), (-6, -26, 10)]
CROWN += [(7, -26, 10), (0, -34, 10)]
SHRUB = [(-16, -3, 7), (-7, -8, 9), (5, -9, 10), (16, -3, 7), (0, 0, 9)]


def foliage(clumps, colour):
    """Clumps of leaves in three tones."""
    middle = [(x - r * 0.12, y - r * 0.18, r * 0.8) for x, y, r in clumps]
    lit = []
    for x, y, r in clumps[:3]:
        lit += [(x - r * 0.3, y - r * 0.42, r * 0.42), (x - r * 0.58, y - r * 0.05, r * 0.24)]
        lit += [(x + r * 0.14, y - r * 0.56, r * 0.26)]
    return [
        path(discs(clumps), shade(colour, 0.24)),
        path(discs(middle), linear(tint(colour, 0.08), shade(colour, 0.08))),
        path(discs(lit), tint(colour, 0.2)),
    ]


def tree(colour, bark="#7a5238", fruit=None):
    trunk = path("M-4 0Q-2-6-2-24H2Q2-6 4 0Z", two_tone(bark, at=0.5))
    boughs = stroke("M0-9-9-21M0-11 8-22", shade(bark, 0.1), 1.7)
    spots = [(-14, -35), (-4, -47), (7, -41), (16, -30), (-3, -33), (-17, -25), (7, -26)]
    crop = fruit and path(discs((x, y, 1.4) for x, y in spots), fruit)
    return [boughs, trunk, foliage(CROWN, colour), crop]


def bush(colour, blossom=None):
    spots = [(-15, -5), (-8, -12), (-3, -6), (4, -14), (9, -8), (17, -5)]
    return [foliage(SHRUB, colour), blossom and path(discs((*p, 1.4) for p in spots), blossom)]


def fir(colour, snow=None):
    tier = [halves("M0-22Q5-8 14 0L9-1 7 2 3 0 0 3Z", colour)]
    if snow:
        tier.append(halves("M0-22Q4-11 10-4L6-6 4-3 0-6Z", snow, shade(snow, 0.14)))
    tiers = copies(tier, [(0, -7, 1), (0, -18, 0.82), (0, -28, 0.64), (0, -37, 0.46)])
    return [path("M-1.6 1V-9H1.6V1Z", shade(colour, 0.5)), tiers]


def cypress(colour):
    body = path("M0-50C4-40 8-22 6-9Q5-1 0 1-5-1-6-9C-8-22-4-40 0-50Z", shade(colour))
    return [body, path("M0-50Q3-38 0-32 4-24 0-18 3-8-2 0-5-2-6-9C-8-22-4-40 0-50Z", colour)]


def palm(leaf, bark):
    blade = "M0 0C8-11 24-11 35 3L29-1 28 3 23-3 21 2 17-4 14 1 11-4 8 1 5-2Z"
    fronds = []
    for colour, angles in ((shade(leaf), (-62, -16, 42)), (leaf, (-38, 12))):
        frond = shared(path(blade, colour))
        fronds += [place(0, 0, frond, rotate=angle, scale=1 - abs(angle) / 300) for angle in angles]
        fronds += [place(0, 0, frond, rotate=6 - angle, scale=0.9, flip=True) for angle in angles]
    rings = {"stroke_dasharray": "1 4", "stroke_linecap": "butt"}
    return [
        path("M-3.5 1Q-3-40 10.5-72H13.5Q2-40 3.5 1Z", bark),
        stroke("M0 0Q-.5-40 12-72", shade(bark, 0.25), 3.8, **rings),
        place(12, -72, fronds, path(discs([(-2, 3, 2.3), (2, 3.5, 2.3)]), shade(bark, 0.35))),
    ]


def parasol(leaf, bark):
    """A flat-topped tree: an acacia or a stone pine."""
    pad = "M-24 0Q-27-4-19-6-16-11-8-10-2-14 6-11 14-12 18-7 27-5 24 0 0 4-24 0Z"
    crown = [path(pad, linear(tint(leaf, 0.12), (0.6, leaf), (1, shade(leaf, 0.3))))]
    limbs = "M1-20Q-6-32-19-40M1-22Q10-30 21-41M0-24Q2-36-2-48M10-31Q9-40 11-47M-10-34-11-46"
    return [
        path("M-3 1Q0-10-1-23H3Q2-10 4 1Z", bark),
        stroke(limbs, bark, 1.7),
        copies(crown, [(-20, -40, 0.66), (22, -41, -0.7), (0, -47, 1.1)]),
    ]


def tuft(colour):
    return path("M-4 0-7-8-2-2-2-11 .5-2 4-10 2.5-1 8-6 4 0Z", colour)


def agave(colour):
    leaf = shared(path("M-2 0Q-3.5-10 0-22 3.5-10 2 0Z", two_tone(colour, at=0.5)))
    angles = (-68, 68, -44, 44, -20, 20, 0)
    return [place(0, 0, leaf, rotate=angle, scale=1 - abs(angle) / 260) for angle in angles]


def flower(petal, heart="#ffd23e", stem="#3f9a3c"):
    petals = [(0, -8.7), (1.6, -7.5), (1, -5.6), (-1, -5.6), (-1.6, -7.5)]
    return [
        stroke("M0 1V-6M0-1 2-3", stem, 0.8),
        path(discs((x, y, 1.2) for x, y in petals), petal),
        circle(0, -7, 1, heart),
    ]
