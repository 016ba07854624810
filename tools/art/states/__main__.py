"""Draws the states of the world map: python3 -m tools.art.states"""

from tools.art import svg
from tools.art.states import land, outlines, scenery
from tools.art.states.atlas import STATES


def main():
    for name, outline in outlines.load():
        state = STATES[name]
        left, top, width, height = outline.frame
        drawing = [land.draw(outline, state), *scenery.draw(outline, state, seed=name)]
        svg.write("states", f"{name}_mappa", width, height, svg.place(-left, -top, drawing))


main()
