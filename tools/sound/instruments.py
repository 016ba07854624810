"""The instruments that scores may name, and the synthesiser that plays them."""

import subprocess
import tempfile
from pathlib import Path

import mido
import numpy as np

from signals import RATE

SOUNDFONT = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3"
RING_OUT_MS = 2500

# General MIDI programs from 0, plus 128 for each bank above the first.
PROGRAMS = {
    "piano": 0, "celesta": 8, "glockenspiel": 9, "music-box": 10, "marimba": 12,
    "bells": 14, "dulcimer": 15, "organ": 16, "reed-organ": 20, "accordion": 21, "harmonica": 22,
    "bandoneon": 23, "nylon-guitar": 24, "steel-guitar": 25, "jazz-guitar": 26, "clean-guitar": 27,
    "upright-bass": 32, "electric-bass": 33, "fretless-bass": 35, "violin": 40, "cello": 42,
    "pizzicato": 45, "harp": 46, "strings": 48, "choir": 52, "voices": 53, "trumpet": 56,
    "trombone": 57, "tuba": 58, "muted-trumpet": 59, "horn": 60, "brass": 61, "alto-sax": 65,
    "oboe": 68, "bassoon": 70, "clarinet": 71, "piccolo": 72, "flute": 73, "recorder": 74,
    "pan-flute": 75, "shakuhachi": 77, "whistling": 78, "ocarina": 79, "warm-pad": 89,
    "sitar": 104, "banjo": 105, "koto": 107, "kalimba": 108, "fiddle": 110, "steel-drum": 114,
    "applause": 126, "ukulele": 8 * 128 + 24, "mandolin": 16 * 128 + 25,
}

# Keys of the drum channel.
DRUMS = {
    "kick": 36, "side-stick": 37, "snare": 38, "clap": 39, "hi-hat": 42, "pedal-hat": 44,
    "low-tom": 45, "crash": 49, "ride": 51, "china-cymbal": 52, "tambourine": 54, "cowbell": 56,
    "high-bongo": 60, "low-bongo": 61, "high-conga": 63, "low-conga": 64, "timbale": 65,
    "agogo": 67, "low-agogo": 68, "maracas": 70, "claves": 75, "high-block": 76, "low-block": 77,
    "cuica": 79, "triangle": 81, "shaker": 82, "sleigh-bells": 83, "chimes": 84, "castanets": 85,
    "surdo": 87,
}

# These are recorded with a slow swell that would swallow quick notes, so they start further in.
SKIPPED_SAMPLES = {"fiddle": 5000, "violin": 4000}


def choose_instrument(instrument):
    bank, program = divmod(PROGRAMS[instrument], 128)
    coarse, fine = divmod(8192 + SKIPPED_SAMPLES.get(instrument, 0), 128)
    # The bank, then the SoundFont's parameter 0: the offset of a sample's start.
    controls = [(0, bank), (99, 120), (98, 0), (38, fine), (6, coarse)]
    messages = [mido.Message("control_change", control=c, value=value) for c, value in controls]
    return messages + [mido.Message("program_change", program=program)]


def midi_track(instrument, notes, crotchet_seconds):
    """One tick is a millisecond at the default tempo and 500 ticks a beat."""
    channel = 9 if instrument in DRUMS else 0
    rng = np.random.default_rng(len(notes))
    events = []
    for note in notes:
        start = round(note.start * crotchet_seconds * 1000)
        end = round((note.start + note.length) * crotchet_seconds * 1000) - 8
        velocity = note.velocity + int(rng.integers(-6, 7))
        events += [(start, velocity, note.key), (max(end, start + 10), 0, note.key)]

    track = mido.MidiTrack([] if instrument in DRUMS else choose_instrument(instrument))
    now = 0
    for time, velocity, key in sorted(events):
        track.append(
            mido.Message("note_on", channel=channel, note=key, velocity=velocity, time=time - now)
        )
        now = time
    track.append(mido.Message("control_change", control=1, value=0, time=RING_OUT_MS))
    return track


def perform(instrument, notes, crotchet_seconds):
    """The notes as dry mono samples, with time to ring out."""
    track = midi_track(instrument, notes, crotchet_seconds)
    with tempfile.TemporaryDirectory() as folder:
        source, target = Path(folder, "notes.mid"), Path(folder, "notes.raw")
        mido.MidiFile(ticks_per_beat=500, tracks=[track]).save(source)
        subprocess.run(
            ["fluidsynth", "-niq", "-R0", "-C0", f"-r{RATE}", "-Traw", "-Ofloat", "-F", target,
             "-o", "synth.dynamic-sample-loading=1", "-o", "synth.default-soundfont=",
             SOUNDFONT, source],
            check=True,
        )
        samples = np.fromfile(target, np.float32).reshape(-1, 2).mean(axis=1, dtype=float)
    if np.abs(samples).max() < 1e-4:
        raise ValueError(f"{instrument} is silent on these notes")
    return samples
