#!/usr/bin/python3
"""Measures the MP3 files as the game hears them: decoded by mpg123, which drops the encoder's
padding. Prints each file's onset, its punch over the loudest tenth of a second, its loudness and
its length; with --spectrograms, draws one picture of each into a folder."""

import argparse
import subprocess
import tempfile
from pathlib import Path

import numpy as np
from scipy.io import wavfile

from signals import RATE, gain, loudness, punch

HERE = Path(__file__).resolve().parent
# The first sample this far under the file's peak is where it starts to be heard.
ONSET_BELOW_PEAK = -30
LATEST_ONSET_MS = 5
# What the player has earned must never be softer than a click; the net sits just under one.
REWARDS = {"goal", "stella", "explosion", "traversa", "fire"}
NET_UNDER_CLICK = (0.5, 2)


def decode(path, wave):
    subprocess.run(["mpg123", "-q", "-r", str(RATE), "-w", wave, path], check=True)
    rate, samples = wavfile.read(wave)
    if rate != RATE:
        raise ValueError(f"{path.name} decodes at {rate} Hz")
    return samples.T.astype(float) / 32768


def onset_ms(samples):
    peaks = np.abs(np.atleast_2d(samples)).max(axis=0)
    return 1000 * np.argmax(peaks >= peaks.max() * gain(ONSET_BELOW_PEAK)) / RATE


def spectrogram(path, wave, folder):
    """Drawn from the decoded file, since sox itself would keep the encoder's padding."""
    picture = folder / f"{path.stem}.png"
    subprocess.run(
        ["sox", wave, "-n", "remix", "-", "spectrogram", "-x", "800", "-y", "257", "-z", "90",
         "-t", path.stem, "-o", picture],
        check=True,
    )
    return picture


def faults(measured):
    """What the set breaks of its own rules, as lines to print."""
    effects = {name: m for name, m in measured.items() if "song" not in name}
    found = [f"{name} starts at {onset:.1f} ms"
             for name, (onset, _) in effects.items() if onset > LATEST_ONSET_MS]
    if "click" in effects:
        click = effects["click"][1]
        found += [f"{name} is softer than the click"
                  for name in sorted(REWARDS & effects.keys()) if effects[name][1] < click - 0.05]
        least, most = NET_UNDER_CLICK
        if "rete" in effects and not least <= click - effects["rete"][1] <= most:
            found.append(f"the net is not {least} to {most} dB under the click")
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("files", nargs="*", type=Path)
    parser.add_argument("--spectrograms", type=Path, help="a folder for the pictures")
    arguments = parser.parse_args()
    files = arguments.files or sorted((HERE.parents[1] / "assets" / "sounds").glob("*.mp3"))
    if arguments.spectrograms:
        arguments.spectrograms.mkdir(parents=True, exist_ok=True)

    print(f"{'file':<24} {'onset ms':>8} {'punch':>6} {'LUFS':>6} {'seconds':>8}")
    measured = {}
    for path in files:
        with tempfile.NamedTemporaryFile(suffix=".wav") as wave:
            samples = decode(path, wave.name)
            if arguments.spectrograms:
                spectrogram(path, wave.name, arguments.spectrograms)
        measured[path.stem] = (onset_ms(samples), punch(samples))
        print(
            f"{path.stem:<24} {measured[path.stem][0]:8.1f} {measured[path.stem][1]:6.1f} "
            f"{loudness(samples):6.1f} {samples.shape[-1] / RATE:8.3f}"
        )
    found = faults(measured)
    for fault in found:
        print(fault)
    if found:
        raise SystemExit(1)


if __name__ == "__main__":
    main()
