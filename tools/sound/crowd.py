"""A stadium crowd: many spoken and shouted voices, each a little apart in time, pitch and place."""

import subprocess
import tempfile

import numpy as np
from scipy import signal
from scipy.io import wavfile

from signals import RATE, band, clock

# What a supporter might shout, as the speech synthesiser spells it, and in which language.
SHOUTS = [
    ("it", "gol"), ("it", "goool"), ("it", "sì"), ("it", "vai"), ("it", "eh"), ("it", "dai"),
    ("en", "yeah"), ("en", "goal"), ("es", "gol"), ("it", "evviva"), ("it", "bravo"),
]
VOICES = ["m1", "m2", "m3", "m4", "m5", "m6", "m7", "f1", "f2", "f3", "f4", "f5", "croak"]


def spoken(language, text, voice, pitch, words_per_minute):
    with tempfile.NamedTemporaryFile(suffix=".wav") as wave:
        subprocess.run(
            ["espeak-ng", "-z", "-v", f"{language}+{voice}", "-p", str(pitch), "-s",
             str(words_per_minute), "-a", "180", "-w", wave.name, text],
            check=True,
        )
        rate, samples = wavfile.read(wave.name)
    voice = signal.resample_poly(samples.astype(float), RATE, rate)
    voice /= max(np.abs(voice).max(), 1)
    # The synthesiser leads in with silence; a shout starts with its first sound.
    heard = np.flatnonzero(np.abs(voice) > 0.02)
    return voice[heard[0] :] if len(heard) else voice


def shouted(rng):
    """A voice that is pushed: higher, slower, with its edges softened by distance."""
    language, text = SHOUTS[rng.integers(len(SHOUTS))]
    voice = VOICES[rng.integers(len(VOICES))]
    words = spoken(language, text, voice, int(rng.integers(55, 99)), int(rng.integers(80, 150)))
    # The synthesiser's buzz is too clean: a throat shakes, and far voices lose their top.
    time = clock(len(words) / RATE)
    shake = 1 + 0.25 * np.sin(2 * np.pi * rng.uniform(4, 7) * time + rng.uniform(0, 6))
    return band(words * shake, 150, rng.uniform(2500, 6000))


def yell(rng):
    """A wordless "oh" or "ah" through the formants of an open vowel, rising and falling."""
    seconds = rng.uniform(0.9, 2.2)
    time = clock(seconds)
    contour = np.interp(time / seconds, [0, 0.15, 0.6, 1], [0.8, 1, rng.uniform(0.9, 1.1), 0.7])
    wobble = np.interp(time, np.linspace(0, seconds, 12), rng.normal(1, 0.015, 12))
    pitch = rng.uniform(150, 420) * contour * wobble
    throat = signal.sawtooth(2 * np.pi * np.cumsum(pitch) / RATE) + 0.3 * rng.normal(size=len(time))
    formants = np.array([720, 1250, 2600]) * rng.uniform(0.8, 1.2, 3)
    voice = sum(a * band(throat, hz * 0.88, hz * 1.14) for hz, a in zip(formants, (1, 0.8, 0.45)))
    return voice * np.interp(time / seconds, [0, 0.08, 0.5, 1], [0.3, 1, 0.8, 0])


def seated(samples, seat):
    """Places a mono voice from -1 (left) to 1 (right)."""
    angle = (1 + seat) * np.pi / 4
    return np.outer([np.cos(angle), np.sin(angle)], samples)


def roar(seconds, swell, voices, seed):
    """Stereo: most of the stand jumps up at once, the rest join and shout again while the swell
    holds, and all die away as it fades."""
    rng = np.random.default_rng(seed)
    crowd = np.zeros((2, round(seconds * RATE)))
    for index in range(voices):
        # Near voices are few and loud; most of the stand is far off.
        distance = 1.5 + (rng.exponential(6) if index > 5 else 0)
        voice = (shouted if index % 3 else yell)(rng) / distance
        late = rng.uniform(0.15, 0.55 * seconds)
        # The nearest few are on their feet the moment the ball goes in.
        jump = min(rng.exponential(0.06), 0.3) if index > 5 else 0
        start = round((jump if index % 5 < 2 else late) * RATE)
        if start >= crowd.shape[1]:
            continue
        part = voice[: crowd.shape[1] - start]
        crowd[:, start : start + len(part)] += seated(part, rng.uniform(-0.9, 0.9))
    return crowd * swell(clock(seconds))
