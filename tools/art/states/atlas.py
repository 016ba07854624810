"""What each state looks like. Places are in units of the 568 by 320 map."""

from collections.abc import Sequence
from dataclasses import dataclass

from tools.art.states import landmarks as sights
from tools.art.states import nature
from tools.art.states.nature import ACACIA, BAOBAB, CACTUS, ICE, MESA, PALM
from tools.art.svg import stroke


@dataclass
class State:
    colour: str
    size: float  # of a mountain; smaller in the states that the state view magnifies most
    tints: Sequence = ()  # colour, x, y, rx, ry
    rivers: Sequence = ()  # lines
    lakes: Sequence = ()  # outlines
    landmarks: Sequence = ()  # motif, x, y
    ranges: Sequence = ()  # motif, line
    patches: Sequence = ()  # motif, x, y, rx, ry
    cover: str = ""  # sprinkled over what stays bare; grass by default


ALP = nature.mountain("#98a0bd")
PEAK = nature.mountain("#b08d72")
CRAG = nature.mountain("#bf8355", snowy=False)
HILL = nature.hill("#5fa64f")
FIR = nature.fir("#2c8a58")
SNOWY_FIR = nature.fir("#2f8570", snowy=True)
OAK = nature.tree("#48a545")
JUNGLE = nature.tree("#1f9450")
OLIVE = nature.tree("#84a353")
MAPLE = nature.tree("#f7a72e")
BLOSSOM = nature.tree("#ffd0dc")
CYPRESS = nature.cypress("#2f8048")
DUNE = nature.dune("#f0c468")
WHEAT = nature.field("#f7d65c")
LAVENDER = nature.field("#7a4fc4")
PADDY = nature.field("#8ccf5a")
RIPPLE = stroke("M-4 0q2-1.6 4 0t4 0", "#b9793a", 0.7, opacity=0.5)
DRIFT = stroke("M-4 0q2-1.6 4 0t4 0", "#9ccdf0", 0.8)
SNOW = "#f4fbff"

STATES = {
    "home": State(
        "#7ed24f",
        7,
        tints=[
            ("#f7e7a6", 200, 300, 14, 12),
            ("#4fb84a", 120, 300, 16, 16),
            (SNOW, 187, 273, 20, 13),
        ],
        landmarks=[
            (sights.PITCH, 155, 300),
            (sights.BALL_PANELS, 187, 273.8),
            (sights.LIGHTHOUSE, 124, 281),
            (sights.cabin("#fff6e4", "#e2483d"), 138, 302),
            (sights.LACES, 160, 284),
        ],
        patches=[(OAK, 128, 292, 10, 13), (PALM, 188, 300, 12, 6), (OAK, 143, 281, 8, 6)],
    ),
    "canada": State(
        "#e8705f",
        7.5,
        tints=[(SNOW, 95, 14, 75, 32)],
        rivers=["56 27, 58 38, 66 46"],
        lakes=["65 46, 70 43, 76 44, 71 48", "84 68, 87 69, 89 77, 86 76"],
        landmarks=[(sights.cabin("#9a6238", "#3e5f58"), 84, 45)],
        ranges=[(ALP, "40 30, 47 46, 47 66, 52 86")],
        patches=[
            (SNOWY_FIR, 76, 38, 16, 7),
            (FIR, 66, 64, 11, 12),
            (MAPLE, 106, 73, 13, 7),
            (FIR, 132, 60, 10, 12),
            (MAPLE, 140, 77, 15, 5),
            (ICE, 114, 30, 12, 10),
            (WHEAT, 72, 83, 10, 3),
        ],
    ),
    "brasile": State(
        "#58c255",
        7.5,
        tints=[("#2fa552", 78, 200, 42, 22), ("#d5dc5a", 126, 216, 22, 24)],
        rivers=[
            "52 203, 66 201, 78 204, 90 199, 102 199, 115 194",
            "76 188, 82 194, 90 199",
            "116 234, 123 222, 128 214, 141 213",
        ],
        landmarks=[(sights.STATUE, 112, 241)],
        ranges=[(PEAK, "44 203, 58 192, 68 186")],
        patches=[
            (JUNGLE, 82, 211, 25, 11),
            (JUNGLE, 90, 190, 20, 8),
            (PALM, 131, 208, 9, 8),
            (PALM, 103, 250, 7, 10),
            (OAK, 102, 225, 9, 7),
        ],
    ),
    "argentina": State(
        "#d6dd7c",
        7.5,
        tints=[("#a5d56a", 74, 266, 26, 24), (SNOW, 50, 310, 24, 20)],
        rivers=["82 240, 83 250, 78 258, 80 265, 88 269"],
        landmarks=[(sights.cabin("#f6a9b8", "#a4503a"), 61, 277)],
        ranges=[(PEAK, "38 217, 44 228, 53 239, 50 256, 46 276, 47 296, 48 307")],
        patches=[
            (JUNGLE, 68, 232, 10, 6),
            (WHEAT, 70, 272, 10, 7),
            (SNOWY_FIR, 57, 296, 5, 10),
            (OAK, 66, 250, 7, 7),
        ],
    ),
    "new_york": State(
        "#a596e0",
        5.8,
        lakes=[
            "106 86, 110 83, 115 83, 119 86, 112 86",
            "112 91, 116 89, 115 95, 113 99, 111.5 96",
            "125 99, 130 96.5, 134 95, 130 99.5",
        ],
        rivers=["97 86, 101 95, 101 104, 103 115"],
        landmarks=[(sights.SKYSCRAPERS, 150, 100)],
        ranges=[(nature.hill("#7f74c4"), "132 111, 142 101, 152 91")],
        patches=[
            (MAPLE, 162, 92, 9, 10),
            (WHEAT, 96, 106, 4, 9),
            (OAK, 115, 105, 10, 5),
            (FIR, 101, 87, 8, 5),
        ],
    ),
    "canion": State(
        "#f2a04e",
        7,
        tints=[
            ("#9ccb62", 30, 95, 20, 18),
            ("#f7d572", 80, 108, 18, 30),
            ("#8cc75a", 62, 170, 20, 14),
        ],
        rivers=["58 116, 50 122, 42 125, 38 132, 33 142", "55 131, 56 141, 61 145, 64 151"],
        landmarks=[(sights.STEP_PYRAMID, 51, 161)],
        ranges=[(PEAK, "48 98, 56 106, 62 118"), (MESA, "36 118, 48 132")],
        patches=[
            (FIR, 33, 102, 8, 10),
            (CACTUS, 45, 146, 9, 9),
            (WHEAT, 78, 104, 7, 11),
            (CACTUS, 70, 134, 8, 8),
            (MESA, 72, 122, 5, 4),
        ],
    ),
    "miami": State(
        "#f793b6",
        5.2,
        tints=[("#ffd9a0", 116, 154, 14, 14)],
        rivers=["99 118, 94 126, 90 134, 89 141, 91 149"],
        landmarks=[(sights.ROCKET, 108, 141)],
        ranges=[(nature.hill("#c9739f"), "106 127, 114 121, 122 118")],
        patches=[
            (PALM, 116, 151, 4, 7),
            (OAK, 102, 137, 9, 6),
            (PALM, 84, 139, 4, 6),
            (OAK, 121, 126, 7, 4),
        ],
    ),
    "australia": State(
        "#ee9a52",
        7.5,
        tints=[
            ("#dd6a3c", 466, 278, 28, 16),
            ("#a9cf5c", 508, 292, 18, 28),
            ("#72c95c", 524, 304, 20, 26),
            ("#72c95c", 497, 314, 9, 8),
        ],
        rivers=["494 280, 489 286, 487 293, 483 298"],
        landmarks=[(sights.RED_ROCK, 469, 274), (sights.SAIL_HALL, 501, 292)],
        ranges=[(CRAG, "494 268, 503 279")],
        patches=[
            (DUNE, 450, 277, 12, 9),
            (OLIVE, 444, 293, 9, 4),
            (PALM, 470, 262, 10, 6),
            (OLIVE, 486, 280, 7, 12),
            (FIR, 519, 311, 4, 4),
        ],
    ),
    "groenlandia": State(
        "#d9effb",
        6.5,
        tints=[("#ffffff", 176, 24, 30, 16), ("#a9dcc4", 164, 54, 16, 12)],
        landmarks=[(sights.IGLOO, 182, 22)],
        ranges=[(ALP, "198 18, 198 33, 186 41")],
        patches=[(ICE, 158, 18, 18, 5), (ICE, 168, 38, 7, 10)],
        cover=DRIFT,
    ),
    "england": State(
        "#6cc774",
        5,
        tints=[("#a892c9", 246, 73, 16, 12), ("#35b35f", 220, 104, 16, 18)],
        rivers=["254 115, 260 118, 266 117, 273 118"],
        landmarks=[(sights.CLOCK_TOWER, 261, 110)],
        ranges=[(ALP, "240 79, 248 76, 254 79"), (HILL, "250 90, 253 101")],
        patches=[
            (OAK, 221, 106, 5, 8),
            (OAK, 251, 121, 12, 3),
            (WHEAT, 266, 111, 5, 4),
            (HILL, 243, 110, 4, 4),
        ],
    ),
    "espagna": State(
        "#f7c93f",
        4.6,
        tints=[("#a9cf5c", 210, 155, 22, 9), ("#f29a45", 226, 188, 22, 10)],
        rivers=["230 171, 221 173, 212 173, 203 177", "229 161, 237 165, 246 171"],
        landmarks=[(sights.WINDMILL, 231, 182)],
        ranges=[(PEAK, "214 160, 226 160"), (PEAK, "240 163, 247 168"), (CRAG, "222 188, 233 186")],
        patches=[
            (OLIVE, 213, 183, 8, 5),
            (OAK, 209, 164, 4, 6),
            (OLIVE, 238, 175, 4, 7),
            (CYPRESS, 222, 167, 7, 3),
        ],
    ),
    "france": State(
        "#c39be8",
        4.6,
        rivers=["271 154, 267 147, 260 148, 250 148", "277 152, 276 160, 274 172"],
        landmarks=[(sights.IRON_TOWER, 274, 147)],
        ranges=[(ALP, "281 154, 280 165"), (HILL, "264 158, 269 161")],
        patches=[
            (LAVENDER, 264, 167, 8, 2),
            (OAK, 254, 159, 5, 7),
            (WHEAT, 255, 141, 7, 3),
            (OAK, 280, 143, 7, 5),
        ],
    ),
    "italia": State(
        "#8fd45f",
        4.6,
        tints=[("#ecd765", 322, 198, 26, 20), ("#ecd765", 291, 184, 9, 12)],
        rivers=["290 157, 297 156, 303 157.5, 311 157"],
        landmarks=[(sights.LEANING_TOWER, 299, 162)],
        ranges=[
            (ALP, "288 153, 298 152, 312 151.5"),
            (CRAG, "308 166, 314 175, 323 184"),
            (CRAG, "314 201, 318 202"),
        ],
        patches=[(CYPRESS, 303, 166, 7, 8), (OLIVE, 328, 184, 6, 4), (OLIVE, 291, 183, 2, 5)],
    ),
    "egitto": State(
        "#f7d77e",
        7.5,
        tints=[
            ("#b5cf5e", 262, 260, 48, 16),
            ("#f2b85c", 285, 224, 40, 14),
            ("#a9d46a", 340, 220, 8, 20),
        ],
        rivers=[
            "340 246, 342 237, 338 231, 342 224, 339 216, 339 207",
            "248 246, 258 239, 268 240, 276 248, 278 257",
        ],
        landmarks=[(sights.PYRAMIDS, 325, 235)],
        ranges=[(CRAG, "248 209, 260 204, 276 202")],
        patches=[
            (DUNE, 268, 224, 24, 9),
            (DUNE, 306, 228, 14, 10),
            (PALM, 346, 226, 4, 12),
            (PALM, 256, 251, 14, 4),
            (ACACIA, 300, 243, 26, 4),
        ],
        cover=RIPPLE,
    ),
    "savana": State(
        "#d5b04a",
        7,
        tints=[("#5fb552", 304, 264, 26, 17), ("#eb9a52", 306, 300, 18, 16)],
        rivers=[
            "322 274, 319 263, 310 260, 303 266, 294 272",
            "314 285, 322 290, 331 287, 343 290",
        ],
        lakes=["333 263, 337 262, 338 266, 334 268"],
        landmarks=[(nature.mountain("#9c8496"), 336, 281)],
        ranges=[(CRAG, "347 252, 358 249")],
        patches=[
            (JUNGLE, 305, 262, 16, 11),
            (ACACIA, 326, 281, 18, 7),
            (ACACIA, 322, 301, 11, 8),
            (DUNE, 304, 293, 4, 6),
            (ACACIA, 334, 255, 10, 5),
        ],
    ),
    "india": State(
        "#f9a23c",
        5.5,
        tints=[
            ("#f9d878", 414, 190, 16, 12),
            ("#9ccb52", 440, 224, 16, 18),
            ("#9ccb52", 466, 196, 16, 12),
        ],
        rivers=["434 190, 442 195, 452 196, 460 203"],
        landmarks=[(sights.MAUSOLEUM, 437, 210)],
        ranges=[(ALP, "424 188, 436 191, 452 194, 468 191")],
        patches=[
            (DUNE, 415, 192, 7, 4),
            (PALM, 438, 219, 6, 8),
            (JUNGLE, 447, 206, 7, 5),
            (JUNGLE, 427, 203, 4, 6),
        ],
    ),
    "cina": State(
        "#ea6a55",
        8.5,
        tints=[("#f7cf7c", 448, 130, 52, 24), ("#a9cf62", 498, 186, 34, 22)],
        rivers=[
            "456 158, 468 152, 476 142, 484 146, 486 156, 506 149",
            "452 168, 466 176, 480 173, 494 176, 506 171, 519 169",
        ],
        landmarks=[(sights.PAGODA, 468, 170)],
        ranges=[
            (ALP, "408 164, 418 176, 436 182, 456 182"),
            (PEAK, "408 150, 424 144, 436 126"),
            (ALP, "426 163, 446 168"),
        ],
        patches=[
            (DUNE, 456, 130, 22, 12),
            (DUNE, 438, 152, 12, 5),
            (FIR, 512, 112, 14, 15),
            (BLOSSOM, 500, 162, 13, 9),
            (PADDY, 488, 187, 18, 6),
            (BLOSSOM, 490, 128, 9, 9),
        ],
    ),
    "madagascar": State(
        "#e89a78",
        5.2,
        tints=[("#58bd5c", 390, 282, 15, 40)],
        rivers=["376 286, 370 288, 361 286"],
        landmarks=[(BAOBAB, 361, 300)],
        ranges=[(CRAG, "384 268, 378 282, 373 300")],
        patches=[(BAOBAB, 366, 292, 5, 18), (PALM, 384, 282, 5, 20)],
    ),
    "russia": State(
        "#8fc9b8",
        8.5,
        tints=[(SNOW, 452, 26, 95, 38), ("#c5d978", 392, 116, 30, 24)],
        rivers=[
            "392 88, 403 92, 407 102, 401 112, 405 128",
            "446 100, 438 86, 428 72, 428 56, 421 42",
            "474 98, 480 80, 473 66, 470 50, 467 33",
        ],
        lakes=["464 102, 468 97, 472 91, 470 99"],
        landmarks=[(sights.CATHEDRAL, 389, 80)],
        ranges=[(PEAK, "414 54, 417 74, 419 98"), (ALP, "484 48, 496 52, 504 44")],
        patches=[
            (SNOWY_FIR, 450, 56, 16, 16),
            (FIR, 456, 84, 16, 14),
            (FIR, 392, 64, 14, 10),
            (WHEAT, 390, 114, 10, 9),
            (FIR, 486, 84, 6, 18),
        ],
    ),
    "arabia": State(
        "#edb569",
        5.4,
        tints=[("#b5cf6a", 378, 188, 18, 9), ("#fbdc92", 388, 224, 18, 10)],
        rivers=["373 186, 378 191, 382 194, 388 199"],
        landmarks=[(sights.MOSQUE, 371, 218)],
        ranges=[(CRAG, "363 212, 369 224, 376 234"), (CRAG, "386 182, 400 191")],
        patches=[
            (DUNE, 388, 224, 12, 6),
            (PALM, 366, 199, 6, 7),
            (DUNE, 376, 204, 6, 8),
            (PALM, 402, 217, 3, 4),
        ],
        cover=RIPPLE,
    ),
    "romania": State(
        "#f5965c",
        5,
        rivers=["340 138, 350 141, 362 143, 374 142, 382 138, 391 134"],
        landmarks=[(sights.castle("#fff6e4", "#d5483a"), 359, 131)],
        ranges=[(ALP, "357 117, 367 121, 372 130, 364 135, 350 135")],
        patches=[
            (FIR, 350, 123, 9, 7),
            (WHEAT, 380, 133, 5, 5),
            (OAK, 378, 120, 4, 6),
            (OAK, 340, 127, 3, 8),
        ],
    ),
    "grecia": State(
        "#62cfc5",
        4.8,
        tints=[("#e9ecb0", 362, 184, 22, 18)],
        landmarks=[(sights.TEMPLE, 358, 177)],
        ranges=[(PEAK, "330 152, 342 156, 350 165")],
        patches=[
            (OLIVE, 358, 183, 7, 6),
            (CYPRESS, 358, 154, 9, 6),
            (OLIVE, 376, 153, 9, 3),
            (OLIVE, 358, 172, 9, 4),
        ],
    ),
    "germania": State(
        "#f2d45e",
        5,
        tints=[("#b5d55e", 304, 140, 30, 14)],
        rivers=[
            "297 144, 299 135, 296 127, 291 121, 283 118",
            "332 125, 324 119, 316 112, 301 107",
        ],
        landmarks=[(sights.castle("#ffffff", "#3d6fc0"), 319, 125)],
        ranges=[(ALP, "304 143, 328 143")],
        patches=[
            (FIR, 304, 135, 5, 7),
            (OAK, 308, 121, 9, 6),
            (FIR, 327, 133, 7, 6),
            (OAK, 331, 114, 6, 5),
            (nature.field("#ee6a6a"), 290, 115, 4, 3),
        ],
    ),
    "scandinavia": State(
        "#e98aa0",
        6.5,
        tints=[(SNOW, 350, 24, 50, 26)],
        lakes=["318 77, 322 75, 323 78, 319 80", "362 60, 366 57, 368 62, 364 65"],
        landmarks=[(sights.cabin("#d5483a", "#4b4a62"), 328, 68)],
        ranges=[(ALP, "297 76, 302 64, 316 52, 326 38, 338 32")],
        patches=[
            (FIR, 324, 66, 9, 22),
            (SNOWY_FIR, 358, 36, 12, 8),
            (FIR, 363, 58, 8, 14),
            (OAK, 360, 98, 11, 12),
        ],
    ),
}
