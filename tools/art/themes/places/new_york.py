"""The harbour skyline by night, with Liberty holding up her torch."""

from tools.art.svg import ellipse, linear, path, place, polar, polygon, shared, stroke
from tools.art.themes import land, plants, sky
from tools.art.themes.balls import FRONT, band, leather, stamp
from tools.art.themes.buildings import arches, block, panes, skyline, spire
from tools.art.themes.paint import copies, glow, rounded, shade, tint, two_tone

HARBOUR = 246
LIT = "#ffdf8a"


def liberty():
    copper, dark = "#8fe6c8", "#3f9c98"
    robe = "M-11 0-9-24-10-42-6-50H5L10-43 9-24 12 0Z"
    folds = "M-8-46Q0-34 9-31M-8-36Q0-26 9-22M-5-27-6-2M0-22V-2M5-19 7-2"
    figure = [
        glow(-13, -78, 24, LIT, 0.8),
        stroke("M-7-46-11-58-13-69", copper, 4),
        path("M-16.5-73H-9.5L-12-68H-14Z", dark),
        path("M-13-73Q-18-77-12-84-12-79-10-77-10-74-13-73Z", "#ffd24a"),
        path(robe, rounded(copper, dark)),
        stroke(folds, dark, 0.8),
        path("M8-46 15-44 13-31 6-33Z", "#b4f4dc"),
        stroke("M8-44 12-35 8-32", dark, 2.6),
        [polygon([(-2, -57), polar(0, -57, 11, a), (2, -56)], copper) for a in range(-75, 76, 25)],
        ellipse(0, -54, 3.8, 4.8, two_tone(copper, "#5fbcac")),
        stroke("M-4-56.5Q0-59.5 4-56.5", dark, 1.1),
    ]
    stone = "#b4a4b0"
    return [
        glow(0, -70, 70, "#8fe6c8", 0.22),
        path("M-15-12-11-42H11L15-12Z", two_tone(stone)),
        [block(0, y, width, 3, two_tone(tint(stone))) for y, width in ((-40, 27), (-22, 30))],
        panes([-6, 0, 6], [-37], 2.6, 9, "#5c4c74"),
        block(0, 0, 58, 13, two_tone(shade(stone, 0.15), at=0.75)),
        place(0, -43, figure),
    ]


def stepped_tower(colour):
    steps = [(34, 44), (26, 98), (19, 112), (12, 121), (5, 133)]
    return [
        stroke("M0-130V-152", "#dce6ff", 1),
        glow(0, -118, 28, "#9fd8ff", 0.5),
        [block(0, 0, w, h, two_tone("#c9e6ff" if h > 100 else colour)) for w, h in steps[::-1]],
        panes([-8, -3, 2, 8], range(-93, -4, 6), 2, 3.6, LIT, 0.7),
    ]


def crowned_tower(colour):
    tiers = [(6, 112), (11, 104), (16, 96), (20, 88)]
    return [
        spire(0, -108, 3.4, 24, "#e6f0ff"),
        [arches([0], [-74], w, h - 74, linear("#fff6d0", "#8088c8")) for w, h in tiers],
        block(0, 0, 21, 77, two_tone(colour)),
        panes([-6, -1, 6], range(-72, -4, 6), 2, 3.6, LIT, 0.7),
    ]


def suspension_bridge():
    cables = "M-110-18Q-40-24 0-62 36-22 90-20"
    stays = "".join(f"M0-60L{x} -15" for x in (-56, -40, -24, 24, 40, 56))
    return [
        stroke(stays, "#8f94d0", 0.4),
        stroke(cables, LIT, 1.6, stroke_dasharray="0 5"),
        stroke(cables, "#8f94d0", 0.6),
        stroke("M-130-14H90", "#1c1c4c", 4),
        block(0, 6, 24, 72, two_tone("#7a648f")),
        block(0, -64, 27, 3, "#9a84a8"),
        arches([-5.5, 5.5], [-17], 6, 36, "#23235a", pointed=True),
    ]


def background():
    city = shared(
        skyline(176, 568, HARBOUR, 34, 72, "#454690", "#b4a8dc", 5, 0.3),
        place(404, HARBOUR, stepped_tower("#4c54a4")),
        place(330, HARBOUR, crowned_tower("#4c54a4"), scale=0.82),
        skyline(196, 568, HARBOUR, 16, 46, "#2c2e70", LIT, 8),
    )
    return [
        sky.gradient("#0c1240", "#1f2a74", (0.68, "#4c429c"), (0.88, "#a85ca8"), "#f2949c"),
        sky.stars(60, 130),
        sky.full_moon(478, 62, 15, "#8f9cf0"),
        sky.streaks([(470, 80, 0.9), (250, 112, -0.9)], "#8f84d8", 0.45),
        skyline(0, 568, HARBOUR, 12, 40, "#8058a8", seed=2),
        land.water(HARBOUR, "#5c4498", "#141c54"),
        land.reflection(city, HARBOUR, 0.5, 0.4),
        city,
        land.ripples(HARBOUR, 274, LIT, 0.55, left=190, count=60),
        land.ripples(HARBOUR, 274, "#b49cf0", right=200, count=14),
        place(506, HARBOUR + 6, suspension_bridge()),
        ellipse(112, 266, 76, 7, "#1c2c54"),
        place(112, 262, liberty(), scale=1.36),
        copies(plants.bush("#24545c"), [(60, 266, 0.8), (164, 266, 0.7)]),
    ]


def ground(strip):
    lane = stroke("M4 31H568", "#ffd23e", 1.5, stroke_dasharray="16 14", stroke_linecap="butt")
    return [strip.masonry("#6a4458", 20, 8), strip.paving("#6a7094", lane)]


def ball():
    def square(x, y):
        return [(x, y), (x + 15, y), (x + 15, y + 15), (x, y + 15)]

    cells = [
        square(i * 15, row * 15 - 22.5) for i in range(-6, 6) for row in range(3) if (i + row) % 2
    ]
    return leather("#ffcc14", band(0, 46, "#fff"), stamp(FRONT, cells, "#1c1c28"))
