"""Turns a player's line of a score into the notes that player plays."""

import zlib
from dataclasses import replace
from itertools import cycle

import numpy as np

from instruments import DRUMS
from score import Note

STRONG, SOFT = 100, 70
TREMOLO_SECONDS = 0.085
STRUM_CROTCHETS = 0.012
LOWEST_BASS, LOWEST_ARPEGGIO, LOWEST_CHORD = 34, 50, 54
# Players are a few milliseconds early or late, the melody less than the band.
LOOSENESS_SECONDS = {"melody": 0.004, "thirds": 0.005}
BAND_LOOSENESS_SECONDS = 0.007
# How much louder a note is, by where it falls in the bar: on the bar, the half, a beat, between.
ACCENTS = ((4, 8), (2, 4), (1, 0), (0.5, -4))
OFF_BEAT = -8
PHRASE_BARS, PHRASE_SWELL = 4, 7
# Soft drum strokes that a player leaves out now and then.
SKIPPED_SOFT_STROKES = 0.15


def above(lowest, pitch_class):
    return lowest + (pitch_class - lowest) % 12


def third_below(score, note):
    """A chord note under a chord note; under a passing note, a third from the tune's own scale."""
    allowed = score.chord_at(note.start).pitch_classes()
    if note.key % 12 not in allowed:
        nearby = (n for n in score.melody if abs(n.start - note.start) < score.bar_length)
        allowed |= {n.key % 12 for n in nearby}
    keys = (note.key - step for step in (3, 4, 5, 8, 9, 7, 12))
    return replace(note, key=next(key for key in keys if key % 12 in allowed))


def tremolo(score, note):
    """Plucked strings hold a long note by picking it again and again."""
    strokes = round(note.length * score.crotchet_seconds / TREMOLO_SECONDS)
    if strokes < 5:
        return [note]
    step = note.length / strokes
    return [
        Note(note.start + i * step, step, note.key, note.velocity - (18 + i % 2 * 10 if i else 0))
        for i in range(strokes)
    ]


def melody_notes(score, player):
    notes = [note for note in score.melody if player.plays(score.bar_at(note.start))]
    if player.role == "thirds":
        notes = [third_below(score, note) for note in notes]
    for option in player.options:
        if option == "tremolo":
            notes = [stroke for note in notes for stroke in tremolo(score, note)]
        else:
            notes = [replace(note, key=note.key + int(option)) for note in notes]
    return notes


def pattern_keys(score, player, symbol, time):
    if player.instrument in DRUMS:
        return [DRUMS[player.instrument]]
    if player.role in ("drone", "accent"):
        return [above(LOWEST_BASS if player.role == "drone" else LOWEST_CHORD, score.tonic)]
    chord = score.chord_at(time)
    if player.role == "chords":
        return sorted(above(LOWEST_CHORD, pitch) for pitch in chord.pitch_classes())
    lowest = LOWEST_BASS if player.role == "bass" else LOWEST_ARPEGGIO
    if symbol == "a":
        following = score.chord_at(time + score.bar_length / 4)
        return [above(lowest, following.root) - (5 if following == chord else 1)]
    degrees = {"1": 0, "3": chord.intervals[1], "5": 7, "8": 12, "9": 14, "v": -5}
    return [above(lowest, chord.root) + degrees[symbol]]


def bar_patterns(score, player):
    """Yields each bar that the player plays in, by number, with its pattern."""
    patterns = cycle(player.options[0].split("|") if player.options else ["x"])
    for number, (bar, pattern) in enumerate(zip(score.bars, patterns)):
        neighbour = number + {"fill": 1, "accent": -1}.get(player.role, 0)
        at_edge = score.bars[neighbour % len(score.bars)].section != bar.section
        if player.plays(bar) and (neighbour == number or at_edge):
            yield number, pattern


def pattern_notes(score, player):
    notes = []
    for number, pattern in bar_patterns(score, player):
        step = score.bar_length / len(pattern)
        held, keys, symbol = [], [], "."
        for index, mark in enumerate(pattern):
            time = number * score.bar_length + index * step
            symbol = symbol if mark == "-" else mark
            before, keys = keys, [] if symbol == "." else pattern_keys(score, player, symbol, time)
            if mark == "-" and keys == before:
                held = [replace(note, length=note.length + step) for note in held]
                continue
            notes += held
            lags = [string * STRUM_CROTCHETS for string in range(len(keys))]
            length = step * (1.9 if player.role == "arpeggio" else 0.95)
            velocity = SOFT if symbol == "o" else STRONG
            held = [Note(time + lag, length - lag, key, velocity) for lag, key in zip(lags, keys)]
        notes += held
    return notes


def swung(score, note):
    def bend(time):
        beat, part = divmod(time, 1)
        return beat + 2 * (min(part, 0.5) * score.swing + max(part - 0.5, 0) * (1 - score.swing))

    start = bend(note.start)
    return replace(note, start=start, length=bend(note.start + note.length) - start)


def accent(score, time):
    in_bar = time % score.bar_length
    beats = [extra for size, extra in ACCENTS if abs(in_bar / size - round(in_bar / size)) < 1e-3]
    return beats[0] if beats else OFF_BEAT


def humanised(score, player, notes):
    """Nobody plays like a machine: a stroke is pushed or dragged a little, leans on the strong
    beats, grows towards the middle of a phrase, and a soft drum stroke is sometimes left out."""
    rng = np.random.default_rng(zlib.crc32(f"{player.role} {player.instrument}".encode()))
    spread = LOOSENESS_SECONDS.get(player.role, BAND_LOOSENESS_SECONDS) / score.crotchet_seconds
    played = []
    for note in notes:
        soft_stroke = player.instrument in DRUMS and note.velocity == SOFT
        if soft_stroke and rng.random() < SKIPPED_SOFT_STROKES:
            continue
        phrase = note.start / (PHRASE_BARS * score.bar_length) % 1
        swell = PHRASE_SWELL * np.sin(np.pi * phrase) - PHRASE_SWELL / 2
        # The tune's own notes already lean on the beat.
        leaning = 0 if player.role in LOOSENESS_SECONDS else accent(score, note.start)
        velocity = note.velocity + leaning + swell
        start = max(0, note.start + float(np.clip(rng.normal(0, spread), -2 * spread, 2 * spread)))
        played.append(replace(note, start=start, velocity=int(np.clip(velocity, 20, 120))))
    return played


def arrange(score, player):
    play = melody_notes if player.role in ("melody", "thirds") else pattern_notes
    return humanised(score, player, [swung(score, note) for note in play(score, player)])
