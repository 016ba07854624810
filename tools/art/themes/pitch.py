"""The pitch strip: a cut through the ground, with a covering over a body."""

from random import Random

from tools.art.svg import clip, ellipse, group, linear, mix, path, rect, smooth, straight, stroke
from tools.art.themes import surface
from tools.art.themes.paint import (
    WIDTH,
    discs,
    repeated,
    scatter,
    shade,
    spread,
    strew,
    tint,
)

HEIGHT = 70
BODY_TOP = 30


class Strip:
    def __init__(self, theme):
        self.theme = theme
        self.random = Random(theme)
        self.line = [((x + 400) * WIDTH / 800, (y + 60) * 7 / 12) for x, y in surface.line(theme)]

    def at(self, x):
        for (x0, y0), (x1, y1) in zip(self.line, self.line[1:]):
            if x <= x1:
                return y0 + (y1 - y0) * (x - x0) / (x1 - x0)
        return self.line[-1][1]

    def strew(self, drawing, count, top, bottom):
        """Copies of a drawing between two depths below the surface."""
        points = scatter(4, top, WIDTH - 4, bottom, count, self.random.random())
        return strew(drawing, [(x, self.at(x) + depth) for x, depth in points])

    # Bodies

    def body(self, colour):
        return rect(0, BODY_TOP, WIDTH, HEIGHT - BODY_TOP, linear(colour, shade(colour, 0.42)))

    def strata(self, *colours):
        layers = [self.body(colours[0])]
        for colour, y in zip(colours[1:], spread(46, 64, len(colours) - 1)):
            edge = [(x, y + self.random.uniform(-2.6, 2.6)) for x in spread(0, WIDTH, 15)]
            layers.append(path(f"{smooth(edge)}V{HEIGHT}H0Z", colour))
        return layers

    def soil(self, colour):
        layers = self.strata(colour, shade(colour, 0.13), shade(colour, 0.26), shade(colour, 0.38))
        stone = path("M-4 1Q-4-2.5 0-2.5T4.5 1Q4 2.5 0 2.5T-4 1Z", tint(colour, 0.14))
        pebble = [stone, ellipse(-0.8, -0.9, 2.2, 0.9, tint(colour, 0.32))]
        return [layers, self.grit(tint(colour, 0.18), 44, 69), self.strew(pebble, 17, 22, 42)]

    def grit(self, colour, top, bottom, count=70):
        points = scatter(0, top, WIDTH, bottom, count, self.random.random())
        return path(discs((x, y, self.random.uniform(0.4, 0.9)) for x, y in points), colour)

    def masonry(self, colour, width=30, height=10, rounding=1):
        """Courses of bricks, blocks or cobbles, each stone in one of three tones."""
        r = rounding
        across, down = width - 1.2 - 2 * r, height - 1.2 - 2 * r
        stone = (
            f"h{across:g}q{r} 0 {r} {r}v{down:g}q0 {r}-{r} {r}"
            f"h{-across:g}q-{r} 0-{r}-{r}v{-down:g}q0-{r} {r}-{r}z"
        )
        tones = [[], [], []]
        for row, y in enumerate(range(36, HEIGHT, height)):
            for x in range(-(row % 2) * width // 2, WIDTH, width):
                self.random.choice(tones).append((x + r, y))
        colours = colour, tint(colour, 0.1), shade(colour, 0.1)
        stones = [path(repeated(stone, corners), fill) for corners, fill in zip(tones, colours)]
        return [self.body(shade(colour, 0.35)), stones, self.depth()]

    def frieze(self, colour, motif, step, border):
        """A wall with a band of ornament; the motif is drawn about its centre."""
        ornaments = strew(motif, [(x, 54) for x in range(0, WIDTH + step, step)], 1, 1)
        rules = stroke(f"M0 43.5H{WIDTH}M0 64.5H{WIDTH}", border, 1.3)
        # Kept faint, since the clock and the markers stand in front of it.
        ornament = group(ornaments, rules, opacity=0.55)
        return [rect(0, BODY_TOP, WIDTH, HEIGHT, colour), ornament, self.depth()]

    def depth(self):
        return rect(0, 36, WIDTH, HEIGHT - 36, linear((0, "#1c1840", 0.05), (1, "#1c1840", 0.45)))

    # Coverings

    def _covering(self, lower_edge, colour, *details):
        """`lower_edge` is path data that runs from the right border back to the left."""
        outline = straight(self.line, closed=False) + lower_edge + "Z"
        shadow = path(outline, "#1c1840", opacity=0.28, transform="translate(0 3)")
        fill = linear(tint(colour, 0.14), (0.55, colour), (1, shade(colour, 0.12)))
        rim = stroke(straight(self.line, closed=False), tint(colour, 0.45), 3)
        return [shadow, path(outline, fill), group(details, rim, clip_path=clip(path(outline)))]

    def _wavy_edge(self, count, swing):
        edge = [(x, 39 + self.random.uniform(-swing, swing)) for x in spread(WIDTH, 0, count)]
        return "L" + smooth(edge)[1:]

    def _lanes(self, step, share):
        """Bands that fan out towards the viewer."""
        bands = ""
        for x in range(-step, WIDTH + step, step):
            near, width = x + (x - WIDTH / 2) * 0.09, step * share
            bands += straight([(x, 22), (x + width, 22), (near + width, 48), (near, 48)])
        return bands

    def turf(self, colour):
        edge = "V39" + "".join(f"q-4 {self.random.randint(4, 9)}-8 0" for _ in range(WIDTH // 8))
        mown = path(self._lanes(56, 0.5), shade(colour, 0.5), opacity=0.15)
        chalk = stroke(f"M0 34H{WIDTH}", "#fff", 1.1, opacity=0.65)
        blades = path("M-3 1-4-3-1.5 0 0-4.5 1 0 3.5-3 3 1Z", tint(colour, 0.3))
        return [self.strew(blades, 46, 0.5, 1), self._covering(edge, colour, mown, chalk)]

    def sand(self, colour):
        ripple = stroke("M-9 0q4.5-2 9 0t9 0", mix(colour, "#a04a20", 0.28), 0.8)
        details = self.strew(ripple, 26, 4, 12), self.grit(tint(colour, 0.55), 27, 40)
        return self._covering(self._wavy_edge(22, 2.4), colour, details)

    def snow(self, colour):
        icicles = path("M-5 0-3.5 9-2 2 0 14 2 2 3.5 7 5 0Z", mix(colour, "#9fe0ff", 0.5))
        drift = path("M-16 0Q0-3.5 16 0 0 1.5-16 0Z", mix(colour, "#6f9be0", 0.3))
        details = self.strew(drift, 15, 5, 11), self.grit("#fff", 27, 38, 50)
        covering = self._covering(self._wavy_edge(36, 3), colour, details)
        return [self.strew(icicles, 13, 11, 13), covering]

    def paving(self, colour, *pattern, step=26):
        joints = path(self._lanes(step, 0.8 / step) + f"M0 30.5H{WIDTH}v.6H0z", shade(colour, 0.22))
        kerb = rect(0, 36, WIDTH, 4, shade(colour, 0.2)), rect(0, 35.5, WIDTH, 1, tint(colour, 0.4))
        return self._covering("V40H0", colour, pattern or joints, kerb)
