"""Stands landmarks, mountain ranges and woods on a state, clear of the coast and of each other."""

import math
import random

from tools.art import svg
from tools.art.states.land import DEPTH
from tools.art.states.outlines import along, points

LANDMARK_SCALE = 1.55


class Scenery:
    def __init__(self, outline, state, seed):
        self.outline = outline
        self.size = state.size
        self.random = random.Random(seed)
        self.standing = []
        waters = (along(points(line), 1) for line in (*state.rivers, *state.lakes))
        self.taken = [(x, y, 0.9) for line in waters for x, y in line]

    def stand(self, motif, x, y, size):
        self.standing.append((y, svg.place(x, y, svg.shared(motif), scale=size / 10)))
        self.taken.append((x, y - size * 0.3, size * 0.36))

    def stand_if_free(self, motif, x, y, size, room):
        corners = [(-0.55, 0), (0.55, 0), (0, -0.95), (0, (DEPTH + 0.8) / size)]
        crowded = any(
            math.hypot(x - ox, y - size * 0.3 - oy) < radius + size * room
            for ox, oy, radius in self.taken
        )
        if crowded:
            return
        if all(self.outline.contains(x + dx * size, y + dy * size) for dx, dy in corners):
            self.stand(motif, x, y, size)

    def add_landmark(self, motif, x, y):
        size = self.size * LANDMARK_SCALE
        self.stand(motif, x, y, size)
        self.taken.append((x, y - size * 0.35, size * 0.6))

    def add_range(self, motif, line):
        for x, y in along(points(line), self.size * 0.25):
            dx, dy = (self.random.uniform(-0.3, 0.3) * self.size for _ in range(2))
            size = self.size * self.random.uniform(0.85, 1.3)
            self.stand_if_free(motif, x + dx, y + dy, size, room=0.1)

    def add_patch(self, motif, x, y, rx, ry):
        for _ in range(round(14 * rx * ry / self.size**2) + 2):
            dx, dy = svg.polar(0, 0, self.random.random() ** 0.6, self.random.uniform(0, 360))
            size = self.size * self.random.uniform(0.62, 0.85)
            self.stand_if_free(motif, x + dx * rx, y + dy * ry, size, room=0.36)

    def sprinkle(self, motif):
        left, top, width, height = self.outline.frame
        for _ in range(round(1.2 * width * height / self.size**2)):
            x, y = left + self.random.random() * width, top + self.random.random() * height
            self.stand_if_free(motif, x, y, self.size * 0.6, room=1.1)


def tuft(colour):
    return svg.stroke("M-1.6 0-2.6-2M0 0V-3M1.6 0 2.6-2", svg.mix(colour, "#20303a", 0.22), 0.8)


def draw(outline, state, seed):
    """Returns the scenery from back to front, one piece a line."""
    scenery = Scenery(outline, state, seed)
    for landmark in state.landmarks:
        scenery.add_landmark(*landmark)
    for mountains in state.ranges:
        scenery.add_range(*mountains)
    for patch in state.patches:
        scenery.add_patch(*patch)
    scenery.sprinkle(state.cover or tuft(state.colour))
    return [piece + "\n" for _, piece in sorted(scenery.standing)]
