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


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("files", nargs="*", type=Path)
    parser.add_argument("--spectrograms", type=Path, help="a folder for the pictures")
    arguments = parser.parse_args()
    files = arguments.files or sorted((HERE.parents[1] / "assets" / "sounds").glob("*.mp3"))
    if arguments.spectrograms:
        arguments.spectrograms.mkdir(parents=True, exist_ok=True)

    print(f"{'file':<24} {'onset ms':>8} {'punch':>6} {'LUFS':>6} {'seconds':>8}")
    for path in files:
        with tempfile.NamedTemporaryFile(suffix=".wav") as wave:
            samples = decode(path, wave.name)
            if arguments.spectrograms:
                spectrogram(path, wave.name, arguments.spectrograms)
        seconds = samples.shape[-1] / RATE
        print(
            f"{path.stem:<24} {onset_ms(samples):8.1f} {punch(samples):6.1f} "
            f"{loudness(samples):6.1f} {seconds:8.3f}"
        )


if __name__ == "__main__":
    main()
