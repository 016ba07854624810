#!/usr/bin/python3
"""Regenerates the game's MP3 files: all of them, or those named."""

import argparse
from concurrent.futures import ProcessPoolExecutor
from functools import partial
from pathlib import Path

import effects
import mp3
import tunes
from score import read_score

HERE = Path(__file__).resolve().parent
SCORES = {path.stem: path for path in sorted(HERE.glob("scores/*.abc"))}
MENU_SONG = "fennimax_theme_song"
# Level tunes play at volume 0.6 (-4.4 dB), the menu song at 1.
MENU_LOUDNESS, LEVEL_LOUDNESS = -21, -18


def make(folder, name):
    path = folder / f"{name}.mp3"
    if name in effects.EFFECTS:
        mp3.encode(effects.render(name), path, quality=2)
    else:
        target = MENU_LOUDNESS if name == MENU_SONG else LEVEL_LOUDNESS
        mp3.encode_loop(tunes.mix(read_score(SCORES[name]), target), path, quality=7)
    return path


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("names", nargs="*", help="file names without .mp3")
    parser.add_argument("--output", type=Path, default=HERE.parents[1] / "assets" / "sounds")
    arguments = parser.parse_args()
    known = [*effects.EFFECTS, *SCORES]
    for name in set(arguments.names) - set(known):
        parser.error(f"no sound is called {name}")

    arguments.output.mkdir(parents=True, exist_ok=True)
    with ProcessPoolExecutor(2) as pool:
        for path in pool.map(partial(make, arguments.output), arguments.names or known):
            print(path.name)


if __name__ == "__main__":
    main()
