"""Icebergs under the aurora."""

import math

from tools.art.svg import ellipse, group, linear, path, place, shared, stroke
from tools.art.themes import animals, land, sky
from tools.art.themes.balls import EIGHT, SIX, around, leather, stamp, star, symmetric
from tools.art.themes.paint import copies

SEA = 238


def curtain(heights, colour, reach):
    """A ribbon of light: thin rays that rise from a winding hem and fade."""
    hem = land.Ridge(*heights)
    fade = linear((0, "#b070ff", 0), (0.4, "#6a9cff", 0.1), (0.88, colour, 0.5), (1, colour, 0))
    ray = shared(ellipse(0, -50, 7, 54, fade))
    rays = []
    for x in range(0, 572, 4):
        stretch = reach * (1 + 0.22 * math.sin(x * 0.06) + 0.12 * math.sin(x * 0.31))
        rays.append(group(ray, transform=f"matrix(1 0 -.12 {stretch:.2f} {x} {hem.at(x):.1f})"))
    return group(rays, opacity=0.62)


def iceberg():
    return [
        path("M-84 0-72-34-54-42-40-82-22-104-8-80 10-72 22-44 44-56 62-30 80 0Z", "#7cc0e6"),
        path("M-84 0-72-34-54-42-40-82-22-104-26-62-14-36-26 0Z", linear("#f2ffff", "#a8ecec")),
        path("M-22-104-8-80 10-72 2-44-14-36-26-62Z", "#b4e4f6"),
        path("M10-72 22-44 30 0H8L2-44ZM44-56 62-30 80 0H52L48-28Z", "#4f8ccc"),
        path("M22-44 44-56 48-28 36-16Z", "#dcfafa"),
        path("M-54-42-44-20-56 0H-44L-36-24ZM-40-82-37-56-45-48Z", "#94d4ea"),
        stroke("M-86 0H82", "#e6ffff", 1.4),
    ]


def ice_arch():
    return [
        path(
            "M-56 0-48-40-30-56 14-60 40-46 54 0H24Q20-32 0-33-18-32-22 0Z",
            linear("#e2fcfc", "#8fd4ea"),
        ),
        path("M14-60 40-46 54 0H34L28-36ZM-22 0Q-18-32 0-33L-14-40-28-24-31 0Z", "#5c9cd6"),
        stroke("M-58 0H-20M22 0H56", "#e6ffff", 1.2),
    ]


def background():
    bergs = shared(
        copies(iceberg(), [(128, SEA + 6, 1.12), (290, SEA + 2, -0.3)]),
        place(424, SEA + 5, ice_arch(), scale=0.95),
    )
    floe = [path("M-40 0-30-4H26L42 0V4L30 7H-32L-40 4Z", "#6fb0dc")]
    floe.append(path("M-40 0-30-4H26L42 0 30 3H-32Z", "#e6f8ff"))
    peaks = [(20, 186, 80), (236, 204, 70), (345, 208, 60), (535, 172, 95)]
    return [
        sky.gradient("#080f38", "#10265c", (0.75, "#17588a"), (1, "#3fa8b0"), horizon=SEA),
        sky.stars(90, 190),
        curtain((150, 128, 140, 96, 70, 98, 74, 44), "#3dffb0", 0.85),
        curtain((200, 186, 168, 178, 160, 134, 146, 120), "#3fe0e0", 0.45),
        [land.mountain(x, top, w, "#2f5c94", SEA, 0.5, "#8fc4e0") for x, top, w in peaks],
        land.mist(205, SEA, "#4fb8c0", 0.55),
        land.water(SEA, "#1f8098", "#0f2c5c"),
        land.reflection(bergs, SEA + 6, 0.28, 0.35),
        land.ripples(SEA, 274, "#7dffd6", 0.4),
        bergs,
        copies(floe, [(262, 263, 1), (370, 258, -0.4), (44, 266, 0.6), (490, 266, 0.7)]),
        copies(animals.polar_bear("#fbfdf6"), [(270, 263, 0.85), (242, 263, 0.45)]),
    ]


def ground(strip):
    shard = path("M-16 14-6-12 2 2 9-8 18 14Z", "#b4f0ff", opacity=0.2)
    return [strip.body("#3f94d2"), strip.strew(shard, 20, 26, 36), strip.snow("#e6f4ff")]


def ball():
    arm = symmetric((2.5, 0), (2.5, -16), (12, -25), (9, -29), (2.5, -24), (2.5, -35), (0, -40))
    return leather(
        "#f4fcff", stamp(SIX, around(6, arm[0]), "#1678dc"), stamp(EIGHT, star(6, 12, 6), "#2cc8d2")
    )
