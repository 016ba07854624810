"""A state's ground: a raised tile in shallow water, with its tints, rivers and lakes."""

from tools.art import svg
from tools.art.states.outlines import along, points

DEPTH = 1.4
WATER = "#3fb0ea"
BANK = "#c9f1ff"


def rings(shape):
    return "".join(map(svg.straight, shape))


def tint(colour, x, y, rx, ry):
    return svg.ellipse(x, y, rx, ry, svg.radial((0.35, colour, 0.9), (1, colour, 0)))


def meander(river, size):
    bends = along(points(river), size * 0.6)
    sway = size * 0.05
    return [(x + sway * (-1) ** i, y + sway * (-1) ** (i // 2)) for i, (x, y) in enumerate(bends)]


def waters(state):
    courses = "".join(svg.smooth(meander(river, state.size)) for river in state.rivers)
    lakes = "".join(svg.smooth(points(lake), closed=True) for lake in state.lakes)
    width = state.size * 0.13
    return [
        courses and svg.stroke(courses, BANK, width + 0.5, opacity=0.6),
        lakes and svg.path(lakes, WATER, stroke=BANK, stroke_width=0.4),
        courses and svg.stroke(courses, WATER, width),
    ]


def draw(outline, state):
    # The cliff is cut from the state's own area, so that it never covers a neighbour.
    shape = svg.define("path", d=rings(outline.land), stroke_linejoin="round")

    def use(**attributes):
        return svg.element("use", href=f"#{shape}", **attributes)

    def edge(colour, width, **attributes):
        return use(fill="none", stroke=colour, stroke_width=width, **attributes)

    lift = f"translate(0 {-DEPTH})"
    light = svg.mix(state.colour, "#fffbe0", 0.6)
    cliff = svg.mix(state.colour, "#3a2430", 0.48)
    ground = svg.linear(svg.mix(state.colour, "#fffbe0", 0.14), state.colour)
    top = svg.group(
        use(fill=ground),
        [tint(*patch) for patch in state.tints],
        edge(light, 3.2, opacity=0.2),
        edge(light, 1.7, opacity=0.65),
        edge(light, 0.9, transform=lift),
        waters(state),
        clip_path=svg.clip(use(transform=lift)),
    )
    return [
        svg.path(rings(outline.shallows), "#b5f0ff", fill_rule="evenodd", opacity=0.36),
        use(fill=cliff),
        svg.group(top, edge(cliff, 0.6), clip_path=svg.clip(use())),
    ]
