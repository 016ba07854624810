"""Mixes a score into one seamless stereo loop."""

from itertools import cycle

import numpy as np
from scipy import signal

from arrange import arrange
from instruments import perform
from signals import RATE, gain, limit, loudness, room

CEILING = -5
# Seats from -1 (left) to 1 (right); those who aren't listed sit left and right by turns.
SEATS = {"melody": -0.08, "thirds": 0.3, "bass": 0, "drone": 0, "kick": 0, "surdo": 0}
ECHO_SENDS = {"melody": 0.33, "thirds": 0.33, "bass": 0.05, "drum": 0.15}


def fold(samples, length):
    """Lays whatever rings past the end over the start."""
    return np.pad(samples, (0, -len(samples) % length)).reshape(-1, length).sum(axis=0)


def mix(score, target_loudness):
    length = round(score.seconds() * RATE)
    dry, send = np.zeros((2, length)), np.zeros(length)
    free_seats = cycle([-0.45, 0.45, -0.25, 0.25])
    for player in score.band:
        notes = arrange(score, player)
        stem = fold(perform(player.instrument, notes, score.crotchet_seconds), length)
        stem *= gain(player.level - loudness(stem))
        seat = SEATS.get(player.instrument, SEATS.get(player.role))
        angle = (1 + (next(free_seats) if seat is None else seat)) * np.pi / 4
        dry += np.outer([np.cos(angle), np.sin(angle)], stem)
        send += stem * ECHO_SENDS.get(player.role, 0.27)

    wet = [fold(signal.fftconvolve(send, room(1.5, side)), length) for side in (0, 1)]
    loop = dry + np.array(wet) / np.sqrt(2)
    loop -= loop.mean(axis=1, keepdims=True)
    return limit(loop * gain(target_loudness - loudness(loop)), CEILING, "wrap")
