"""Filters, loudness and limiting. Samples run along the last axis."""

import numpy as np
from scipy import ndimage, signal

RATE = 44100


def gain(decibels):
    return 10 ** (decibels / 20)


def clock(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def band(samples, low, high):
    return signal.sosfilt(signal.butter(2, [low, high], "band", fs=RATE, output="sos"), samples)


def block_powers(samples, seconds):
    """The K-weighted power (ITU-R BS.1770) of overlapping blocks; mono plays on two speakers."""
    shelved = signal.lfilter([1.530841, -2.650980, 1.169079], [1, -1.663655, 0.712595], samples)
    weighted = signal.lfilter([1, -2, 1], [1, -1.989170, 0.989199], shelved)
    power = 2 * np.mean(np.atleast_2d(weighted) ** 2, axis=0)
    size = round(seconds * RATE)
    return ndimage.uniform_filter1d(power, size, mode="constant")[:: size // 8]


def lufs(power):
    return 10 * np.log10(power) - 0.691


def loudness(samples):
    """Loudness in LUFS, rests left out."""
    powers = block_powers(samples, 0.4)
    powers = powers[powers > powers.max() * 1e-4]
    return lufs(powers[powers > powers.mean() / 10].mean())


def punch(samples):
    """The loudness of the loudest tenth of a second: the fair measure of a short effect."""
    return lufs(block_powers(samples, 0.1).max())


def limit(samples, ceiling, mode):
    """Ducks smoothly under peaks; mode is "wrap" for a loop and "nearest" for a single shot."""
    peaks = np.abs(np.atleast_2d(samples)).max(axis=0)
    needed = gain(ceiling) / np.maximum(peaks, gain(ceiling))
    held = ndimage.minimum_filter1d(needed, 601, mode=mode)
    return samples * ndimage.uniform_filter1d(held, 601, mode=mode)


def room(seconds, seed):
    """The echo of a room that dies away in the given time, at unit energy."""
    time = clock(seconds)
    echo = band(np.random.default_rng(seed).normal(size=len(time)), 250, 5000)
    echo *= gain(-60 * time / seconds) * (time > 0.018)
    return echo / np.linalg.norm(echo)
