"""Animals in silhouette, facing right and standing on their origin."""

from tools.art.svg import circle, path, stroke
from tools.art.themes.paint import shade


def camel(colour, saddle):
    body = (
        "M-14-17Q-16-24-10-27-6-35-1-32 3-29 6-24 11-21 13-26 13-34 17-34L23-32Q24-29 21-29"
        "L17-29Q17-16 7-16-2-13-14-17Z"
    )
    legs = "M-12-19-13-9-15 0M-9-18-9-9-6 0M3-17 2-8 0 0M5-18 8-9 8 0"
    return [
        stroke(legs, colour, 1.9),
        stroke("M-14-22Q-17-19-16-13", colour, 0.9),
        path(body, colour),
        path("M-9-28Q-5-36 1-31L2-21H-8Z", saddle),
    ]


def giraffe(colour):
    body = (
        "M-12-24Q-14-31-6-33L3-37Q9-48 13-62L17-64 25-59Q25-57 22-57L17-58Q14-44 11-31"
        "Q10-24 4-24Z"
    )
    legs = "M-10-26-12-13-12 0M-7-26-6-13-8 0M5-26 4-13 3 0M8-28 10-13 11 0"
    details = "M14-62 13-67M16-63 16-67M13-61 10-63M-12-29Q-16-24-15-16"
    return [stroke(legs, colour, 2.1), stroke(details, colour, 1), path(body, colour)]


def elephant(colour):
    body = (
        "M-20 0-21-16Q-22-30-7-31 2-32 7-30 12-34 18-30 23-26 23-17 23-8 27-6L26-3Q19-5 18-15"
        "L12-14 11 0H5L4-10Q-3-8-11-11L-14 0Z"
    )
    return [
        stroke("M-9-12-7-2M1-12-1-2", colour, 4.4),
        stroke("M-21-21Q-25-16-24-10", colour, 1),
        path(body, colour),
        path("M13-29Q3-31 4-21 6-13 11-16 14-22 13-29Z", shade(colour, 0.25)),
        stroke("M18-17Q22-13 27-15", "#ffe2b0", 1.2),
    ]


def moose(colour, antlers):
    body = (
        "M-16-17Q-18-27-9-27L2-28Q7-32 11-28L17-30Q22-29 27-23 27-19 23-20L18-22 16-16 14-21"
        "Q11-14 4-14H-8Z"
    )
    palm = "M16-29Q7-30 4-38L8-35 8-41 11-36 13-41 14-34 17-31 20-35 21-40 23-36 27-39Q25-31 16-29Z"
    legs = "M-13-19-15-9-14 0M-9-17-10-9-8 0M5-16 4 0M8-17 10-8 9 0"
    return [stroke(legs, colour, 2.3), path(palm, antlers), path(body, colour)]


def polar_bear(colour):
    body = (
        "M-18 0Q-22-12-17-19-11-24-1-22 7-24 12-20L18-20Q22-19 27-14 26-11 21-12L13-11 11-3 14 0"
        "H6L4-8Q-3-6-9-8L-13-3-11 0Z"
    )
    return [
        stroke("M-8-10-5-2M3-10 0-2", shade(colour, 0.25), 4.4),
        path(body, colour),
        circle(17, -20, 1.7, colour),
        stroke("M26.5-14h.01M21-17h.01", "#1b2748", 1.3),
    ]


def flamingo(colour):
    return [
        stroke("M0-14V0M1-14 6-8 0-7", shade(colour), 0.8),
        path("M-11-15Q-5-25 3-22 8-19 5-15 0-11-11-15Z", colour),
        stroke("M5-18Q10-22 5-28 2-34 7-35 9-35 10-33", colour, 2),
        stroke("M10-33.5 11.5-30", "#2c1a4a", 1.4),
    ]


def sheep():
    fleece = "M-7-4a3 3 0 0 1-1-5 3.5 3.5 0 0 1 5-3 4 4 0 0 1 6 0 4 4 0 0 1 3 8Q0-2-7-4Z"
    face = stroke("M6.5-10 8.5-8", "#4a4050", 3.4)
    return [stroke("M-4-4V0M3-4V0", "#4a4050", 1.2), path(fleece, "#fffdf4"), face]
