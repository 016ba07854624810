"""Sydney's opera house and harbour bridge on a brilliant day."""

from tools.art.svg import circle, linear, path, place, rect, shared, smooth, straight, stroke
from tools.art.themes import land, plants, sky
from tools.art.themes.balls import TWELVE, TWENTY, disc, leather, stamp, star
from tools.art.themes.buildings import arches, block, panes, pennant, sailing_boat, skyline
from tools.art.themes.paint import copies, rounded, shade, spread, two_tone

HARBOUR = 238


def shell():
    """One sail, its tip leaning to the right over a wall of glass."""
    ribs = "M6 0Q8-34 30-58M6 0Q-4-24 8-51M6 0Q-14-14-12-35"
    return [
        path("M4 0 36-60Q30-28 40 0Z", linear("#3c5078", "#b8845c")),
        stroke("M22-28V0M28-42V0", "#f2dcb4", 0.5),
        path("M-34 0Q-18-54 38-63 22-34 12 0Z", linear("#fff", "#f4ecdc", end=(1, 1))),
        path("M4 0Q12-38 38-63 22-34 12 0Z", "#c4cce0"),
        stroke(ribs, "#d2d2d9", 0.6),
    ]


def opera_house():
    sails = [(62, -13, 0.62), (32, -13, 0.92), (-4, -13, 1.22), (-66, -13, -0.6), (-42, -13, -0.82)]
    return [
        copies(shell(), sails),
        copies(shell(), [(44, -13, 0.45), (18, -13, 0.62)]),
        path("M-104 0-92-14H94V0Z", linear("#e6b890", "#c08c70")),
        panes([-50, 0, 52], [-9], 42, 2.4, "#5c4c64"),
        block(-4, 3, 206, 4, "#94706c"),
    ]


def harbour_bridge():
    steel = "#5c7494"
    xs = spread(-88, 88, 19)
    upper = [(x, -74 + x * x / 205) for x in xs]
    lower = [(x, -63 + x * x / 132) for x in xs]
    web = [pair[i % 2] for i, pair in enumerate(zip(upper, lower))]
    hangers = "".join(f"M{x:.0f} {y:.0f}V-22" for x, y in upper)
    pylon = [
        path("M-9 0-7-46H7L9 0Z", two_tone("#e2d2b8")),
        block(0, -45, 11, 5, two_tone("#e2d2b8")),
        arches([-1], [-24], 4, 10, "#7a748c"),
    ]
    return [
        stroke(hangers + straight(web, closed=False), steel, 0.8),
        stroke(smooth(upper) + smooth(lower), steel, 2.2),
        stroke("M-112-20V-2M-130-19V-2M-148-17V-2M-166-14V-2", "#8f9cb0", 2.4),
        stroke("M-190-10Q-150-21-110-21H150", shade(steel), 3.2),
        copies(pylon, [(-94, 0, 1), (94, 0, 1)]),
        pennant(0, -74, "#2c4cb0"),
    ]


def kangaroo():
    fur = "#b8703c"
    body = (
        "M-30-1Q-16-2-12-12-9-27 4-28L8-35 6-43 10-38 12-43 12-37 19-33Q19-31 13-30 12-20 5-13"
        "L1-3 10-1V0H-4L-4-7Q-12 2-30-1Z"
    )
    return [
        path(body, fur),
        stroke("M8-23 13-19 13-16", fur, 1.8),
        circle(13, -34.5, 0.6, "#2c2030"),
    ]


def background():
    opera = shared(place(146, 250, opera_house(), scale=1.15))
    return [
        sky.gradient("#0f5cc8", "#2f94ea", (0.72, "#8fd2f6"), (1, "#dcf6fa"), horizon=HARBOUR),
        sky.sun(270, 40, 13),
        sky.clouds([(450, 84, 1.1), (540, 132, 0.55), (40, 130, 0.6)]),
        skyline(0, 130, HARBOUR, 36, 78, "#9cc4e6", "#d9eefa", 4),
        skyline(340, 520, HARBOUR, 12, 34, "#a8cce8", seed=6),
        land.Ridge(232, 234, 235, 232, 235, 228).woods("#7ab8a8", "#7ab8a8", 4),
        land.water(HARBOUR, "#2a9ce0", "#0f68c0"),
        place(402, HARBOUR + 4, harbour_bridge(), scale=1),
        land.reflection(opera, 253, 0.28, 0.3),
        land.ripples(HARBOUR, 274),
        opera,
        copies(sailing_boat("#f2643c"), [(306, 260, 0.85), (392, 252, -0.5)]),
        land.Ridge(284, 290, 290, 290, 286, 268, 254).fill("#8fbc58", "#4f9448", "#c4dc7c"),
        place(468, 271, kangaroo(), scale=0.8, flip=True),
        copies(plants.tree("#3f8c6c", "#e6d8c4", "#ffd84a"), [(546, 268, 1.6)]),
    ]


def ground(strip):
    post = [rect(-5, -16, 10, 34, rounded("#7a5238")), stroke("M-5-2 5-4M-5 1 5-1", "#e6cc98", 1.4)]
    swell = stroke("M-9 0q4.5-3 9 0t9 0", "#7fd2f6", 1)
    return [
        strip.body("#146cb8"),
        strip.strew(swell, 26, 22, 42),
        copies(post, [(x, 54, 1) for x in range(26, 568, 74)]),
        strip.paving("#dca468", step=13),
    ]


def ball():
    return leather(
        "#12308c", stamp(TWELVE, star(7, 21, 10), "#fff"), stamp(TWENTY, disc(4.5), "#ffd23e")
    )
