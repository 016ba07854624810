"""Westminster and Tower Bridge as a shower clears."""

from tools.art.svg import circle, linear, path, place, polar, rect, shared, straight, stroke
from tools.art.themes import land, plants, sky
from tools.art.themes.balls import FRONT, SIX, leather, stamp
from tools.art.themes.buildings import arches, block, panes, skyline, spire, street_lamp
from tools.art.themes.paint import copies, discs, mirrored, shade, spread, tint, two_tone

STONE = "#e2c288"
SLATE = "#566a8c"
RIVER = 250


def clock_tower():
    return [
        block(0, 0, 24, 100, two_tone(STONE, at=0.78)),
        panes([-7.5, -2.5, 2.5], range(-92, -10, 17), 1.8, 13, "#9a7c5c"),
        [block(0, y, 26, 1.6, tint(STONE)) for y in range(-26, -96, -17)],
        block(0, -97, 30, 29, two_tone(tint(STONE, 0.1), at=0.86)),
        rect(-12.5, -122.5, 22, 22, "#b8903c"),
        circle(-1.5, -111.5, 9.8, "#fffbe8", stroke="#3c4460", stroke_width=1),
        circle(-1.5, -111.5, 7.6, "none", stroke="#3c4460", stroke_dasharray=".7 3.28"),
        stroke("M-1.5-118V-111.5L2.5-109", "#2c3450", 1.2),
        block(0, -126, 24, 8, STONE),
        arches(spread(-8, 8, 5), [-127], 2.4, 6, "#5c5060"),
        path("M-13-134-6-149H6L13-134Z", two_tone(SLATE)),
        block(0, -149, 11, 7, "#f2cc6a"),
        arches([-3, 0, 3], [-149], 1.6, 5, "#5c5060"),
        spire(0, -156, 14, 24, SLATE),
        [spire(x, -126, 3.4, 13, STONE) for x in (-14, 14)],
    ]


def parliament():
    bays = spread(-62, 62, 17)
    tower = [
        block(0, 0, 22, 62, two_tone(STONE, at=0.78)),
        arches([-6, 1], [-40, -18], 4, 16, "#8a7060", pointed=True),
        [spire(x, -62, 4.4, 13, STONE) for x in (-9, 0, 9)],
    ]
    return [
        path("M-66-34-60-45H60L66-34Z", SLATE),
        spire(14, -44, 10, 30, SLATE),
        block(0, 0, 132, 35, linear(STONE, shade(STONE, 0.14))),
        [spire(x + 3.9, -34, 2.4, 9, STONE) for x in bays],
        arches(bays, [-4, -19], 3.4, 11, "#8a7060", pointed=True),
        place(-44, 0, tower, scale=1.15),
    ]


def bridge():
    stone, steel = "#cfc8c0", "#4fa0d2"
    hangers = "".join(f"M{x} -15V{-15 - (96 - x) ** 2 / 80:.0f}" for x in range(50, 90, 7))
    tower = [
        block(0, 0, 26, 12, two_tone("#9a98a4")),
        block(0, -12, 19, 52, two_tone(stone, at=0.75)),
        arches([-4, 2], [-32, -48], 3.2, 9, "#5c6484"),
        arches([-1], [-12], 8, 14, "#5c6484", pointed=True),
        spire(0, -64, 15, 20, SLATE),
        [spire(x, -63, 4.6, 13, stone) for x in (-8.5, 8.5)],
    ]
    return [
        panes([-112], [-19], 28, 19, two_tone("#b4b0b4")),
        mirrored(stroke("M42-54Q62-22 100-16", steel, 2), stroke(hangers, "#eaf4fa", 0.7)),
        stroke("M-124-14H140M-28-56H28M-28-51H28M-26-5Q0-20 26-5", steel, 2.4),
        copies(tower, [(-34, 0, 1), (34, 0, 1)]),
    ]


def wheel():
    cabins = [polar(0, -58, 52, angle) for angle in range(0, 360, 18)]
    spokes = "".join(straight([(0, -58), cabin], closed=False) for cabin in cabins)
    return [
        stroke(spokes, "#fff", 0.4),
        circle(0, -58, 49, "none", stroke="#fff", stroke_width=1.6),
        stroke("M-16 0 0-58 16 0", "#fff", 2.2),
        path(discs((x, y, 2.4) for x, y in cabins), "#fff"),
    ]


def bus():
    return [
        rect(-22, -26, 44, 23, linear("#e2483c", "#b82c34"), rx=3.5),
        panes(spread(-16, 16, 5), [-23, -13], 6, 5, "#d9eefa"),
        block(0, -14.6, 44, 1.4, "#fbe8c0"),
        path(discs([(-13, -3, 3.8), (13, -3, 3.8)]), "#2c3044"),
        path(discs([(-13, -3, 1.4), (13, -3, 1.4)]), "#c4c8d4"),
    ]


def background():
    shore = shared(
        place(84, RIVER, parliament()),
        place(164, RIVER, clock_tower()),
        place(440, RIVER + 2, bridge(), scale=0.95),
    )
    return [
        sky.gradient("#3c68a0", "#6c9cc8", (0.72, "#b0d0e2"), (1, "#f0ecd8")),
        sky.rainbow(400, 290, 215, 0.36),
        sky.bank(214, "#fff", 0.55, 4),
        sky.clouds([(520, 52, 1.5), (420, 30, 1), (250, 34, 0.8)], "#d9e2ee", "#8fa4c0"),
        sky.clouds([(40, 122, 0.9), (540, 150, 0.8)], "#f6f8fa", "#b4c4d9"),
        place(262, RIVER - 4, wheel(), scale=0.8, opacity=0.7),
        skyline(0, 568, RIVER, 10, 30, "#a5b8cc", seed=3),
        land.mist(205, RIVER, "#e2e6dc", 0.6),
        land.water(RIVER, "#8fb4c4", "#4f7c9c"),
        land.reflection(shore, RIVER),
        land.ripples(RIVER, 268),
        shore,
        land.Ridge(264, 264).fill("#a8a8b0", "#666c84", "#e2e0dc"),
        panes(range(4, 568, 7), [266], 3, 5, "#747c94"),
        place(232, 275, bus(), scale=1.05),
        copies(street_lamp("#2c3450"), [(110, 276, 0.8), (330, 276, 0.8)]),
        copies(plants.tree("#3f8450"), [(14, 278, 1.2), (548, 278, -1.7)]),
    ]


def ground(strip):
    daisy = plants.flower("#fff")
    return [strip.masonry("#94503f", 18, 7), strip.turf("#3fa548"), strip.strew(daisy, 8, 9, 15)]


def ball():
    def bar(x, y, half_width, half_height):
        corners = (-1, -1), (1, -1), (1, 1), (-1, 1)
        return [(x + dx * half_width, y + dy * half_height) for dx, dy in corners]

    strips = [bar(0, y, 44, 13.5) for y in (-29, 0, 29)]
    laces = [bar(0, y, 8, 1.8) for y in range(-18, 19, 9)]
    return leather(
        "#7a4a20", stamp(SIX, strips, "#e6ac58", "#d29440"), stamp(FRONT, laces, "#fffbee")
    )
