"""Reads a lead sheet: the melody through abc2midi, the chords and the band from its text."""

import re
import subprocess
import tempfile
from dataclasses import dataclass
from fractions import Fraction
from pathlib import Path

import mido

NATURALS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
QUALITIES = {
    "": (0, 4, 7),
    "m": (0, 3, 7),
    "5": (0, 7, 7),
    "sus": (0, 5, 7),
    "6": (0, 4, 7, 9),
    "7": (0, 4, 7, 10),
    "m7": (0, 3, 7, 10),
}


@dataclass(frozen=True)
class Note:
    """Times are in crotchets."""

    start: float
    length: float
    key: int
    velocity: int


@dataclass(frozen=True)
class Chord:
    root: int
    intervals: tuple

    def pitch_classes(self):
        return {(self.root + interval) % 12 for interval in self.intervals}


@dataclass(frozen=True)
class Bar:
    section: int
    chords: list


@dataclass(frozen=True)
class Player:
    role: str
    sections: str
    instrument: str
    level: float
    options: list

    def plays(self, bar):
        return self.sections == "*" or str(bar.section) in self.sections


@dataclass(frozen=True)
class Score:
    bar_length: float
    crotchet_seconds: float
    swing: float
    tonic: int
    bars: list
    melody: list
    band: list

    def seconds(self):
        return len(self.bars) * self.bar_length * self.crotchet_seconds

    def bar_at(self, time):
        return self.bars[int(time / self.bar_length + 1e-6) % len(self.bars)]

    def chord_at(self, time):
        """The chords of a bar share it equally."""
        chords = self.bar_at(time).chords
        return chords[int((time / self.bar_length + 1e-6) % 1 * len(chords))]


def parse_chord(symbol):
    letter, accidental, quality = re.fullmatch(r"([A-G])([#b]?)(.*)", symbol).groups()
    root = NATURALS[letter] + {"#": 1, "b": -1, "": 0}[accidental]
    return Chord(root % 12, QUALITIES[quality])


def parse_player(line):
    role, sections, instrument, level, *options = line.split()
    return Player(role, sections, instrument, float(level), options)


def parse_bars(text, form):
    strains = dict(re.findall(r'^P:(\w)\n((?:".*\n)+)', text, re.M))
    return [
        Bar(section, [parse_chord(symbol) for symbol in re.findall(r'"(.+?)"', bar)])
        for section, strain in enumerate(form, 1)
        for bar in strains[strain].split("|")[:-1]
    ]


def read_melody(text):
    with tempfile.TemporaryDirectory() as folder:
        source, target = Path(folder, "tune.abc"), Path(folder, "tune.mid")
        source.write_text(re.sub(r'".+?"|^%%band.*\n', "", text, flags=re.M))
        log = subprocess.check_output(["abc2midi", source, "-o", target], text=True)
        if "Warning" in log or "Error" in log:
            raise ValueError(text.splitlines()[1] + "\n" + log)
        midi = mido.MidiFile(target)

    notes, sounding, ticks = [], {}, 0
    for message in mido.merge_tracks(midi.tracks):
        ticks += message.time
        # abc2midi starts every note one tick late.
        now = round(ticks / midi.ticks_per_beat * 48) / 48
        if message.type == "note_on":
            sounding[message.note] = (now, message.velocity)
        elif message.type == "note_off":
            start, velocity = sounding.pop(message.note)
            notes.append(Note(start, now - start, message.note, velocity))
    return notes


def read_score(path):
    text = path.read_text()

    def fields(name):
        return re.findall(rf"^{name}(.+)", text, re.M)

    unit, per_minute = fields("Q:")[0].split("=")
    return Score(
        bar_length=float(4 * Fraction(fields("M:")[0])),
        crotchet_seconds=60 / float(4 * Fraction(unit) * int(per_minute)),
        swing=float((fields("%%band-swing ") or [0.5])[0]),
        tonic=parse_chord(re.match(r"[A-G][#b]?", fields("K:")[0]).group()).root,
        bars=parse_bars(text, fields("P:")[0]),
        melody=read_melody(text),
        band=[parse_player(line) for line in fields("%%band ")],
    )
