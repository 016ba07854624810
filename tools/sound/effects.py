"""The sound effects, synthesised from tones and noise."""

import numpy as np
from scipy import signal

from instruments import perform
from score import Note
from signals import RATE, band, clock, gain, limit, punch, room

CEILING = -3.5


def unit(samples):
    return samples / np.abs(samples).max()


def noise(time, low, high, seed=0):
    return unit(band(np.random.default_rng([seed, low]).normal(size=len(time)), low, high))


def phase(frequencies):
    return 2 * np.pi * np.cumsum(frequencies) / RATE


def decay(time, seconds):
    return np.exp(-time / seconds)


def drop(time, start, end, seconds):
    """A tone that slides from one pitch to another."""
    return np.sin(phase(end + (start - end) * decay(time, seconds)))


def modes(time, *partials):
    """A struck body; each partial is (hertz, strength, seconds of decay)."""
    return sum(a * np.sin(2 * np.pi * hz * time) * decay(time, s) for hz, a, s in partials)


def layer(*sounds):
    """Adds up (start in seconds, samples) pairs."""
    shifted = [np.pad(samples, (round(start * RATE), 0)) for start, samples in sounds]
    length = max(map(len, shifted))
    return sum(np.pad(samples, (0, length - len(samples))) for samples in shifted)


def echoed(samples, seconds, amount):
    return layer((0, samples), (0, amount * signal.fftconvolve(samples, room(seconds, 0))))


def swept_noise(time, centres):
    """Noise through a band whose centre follows the given pitches."""
    return sum(
        noise(time, round(hz * 0.8), hz * 1.25) * np.exp(-((np.log2(centres / hz) / 0.45) ** 2))
        for hz in np.geomspace(200, 6400, 16)
    )


def click():
    time = clock(0.1)
    pop = drop(time, 620, 1050, 0.012) * decay(time, 0.022)
    return pop + 0.4 * noise(time, 2000, 6000) * decay(time, 0.004)


def swish():
    time = clock(0.32)
    air = swept_noise(time, np.interp(time, [0, 0.12, 0.32], [450, 2200, 700]))
    return air * np.interp(time, [0, 0.1, 0.2, 0.32], [0.15, 1, 0.35, 0])


def kick():
    time = clock(0.28)
    thud = drop(time, 260, 85, 0.02) * decay(time, 0.055)
    shell = modes(time, (330, 0.4, 0.035), (560, 0.25, 0.03), (1010, 0.12, 0.045))
    return np.tanh(2 * (thud + shell + 0.9 * noise(time, 700, 4000) * decay(time, 0.012)))


def bounce():
    time = clock(0.22)
    thud = drop(time, 210, 115, 0.015) * decay(time, 0.045)
    shell = modes(time, (290, 0.35, 0.035), (980, 0.06, 0.04))
    return np.tanh(1.5 * (thud + shell + 0.3 * noise(time, 400, 2500) * decay(time, 0.018)))


def bar_knock():
    time = clock(0.25)
    knock = modes(time, (185, 1, 0.04), (415, 0.8, 0.05), (870, 0.5, 0.035))
    return np.tanh(knock + 0.8 * noise(time, 1000, 5000) * decay(time, 0.008))


def bar_ring():
    # A free bar's partials, each split in two so that they beat.
    bar = [(1, 1, 0.3), (2.756, 0.8, 0.22), (5.404, 0.45, 0.12), (8.933, 0.25, 0.06)]
    partials = [(hz * ratio, a, s) for ratio, a, s in bar for hz in (523, 527)]
    return modes(clock(1.2), *partials)


def net():
    time = clock(0.45)
    cords = 0.55 + np.abs(noise(time, 20, 70))
    rustle = swept_noise(time, np.interp(time, [0, 0.3], [4200, 1300])) * cords
    bulge = 0.3 * drop(time, 150, 80, 0.04) * decay(time, 0.06)
    return rustle * np.minimum(0.2 + time / 0.02, 1) * decay(time, 0.11) + bulge


def flame():
    time = clock(0.85)
    roar = swept_noise(time, np.interp(time, [0, 0.12, 0.85], [400, 1500, 350]))
    roar = (roar + 0.7 * noise(time, 70, 350)) * (1 + 0.6 * noise(time, 12, 35))
    sparks = np.random.default_rng(3).random(len(time)) > 0.9988
    crackle = unit(band(sparks.astype(float), 1500, 7000))
    return (roar + 0.6 * crackle) * np.interp(time, [0, 0.1, 0.35, 0.85], [0.2, 1, 0.55, 0])


def explosion():
    time = clock(1.0)
    boom = drop(time, 150, 48, 0.06) * decay(time, 0.16)
    blast = swept_noise(time, 250 + 3500 * decay(time, 0.09)) * decay(time, 0.22)
    rumble = noise(time, 50, 400) * decay(time, 0.26)
    return np.tanh(1.5 * boom + 3 * blast + 2 * rumble)


def blast(seconds):
    """One blow of a pea whistle: the pea shakes both pitch and strength."""
    time = clock(seconds)
    breath = np.interp(time, [0, 0.015, seconds - 0.05, seconds], [0.1, 1, 0.85, 0])
    pea = np.sin(phase(36 + 12 * breath + 8 * noise(time, 3, 20)))
    turns = phase(2450 + 260 * breath + 130 * pea)
    tone = np.sin(turns) + 0.12 * np.sin(2 * turns) + 0.3 * noise(time, 1800, 6000)
    return tone * breath * (0.7 + 0.3 * pea)


def start_whistle():
    return echoed(blast(0.55), 0.6, 0.2)


def final_whistle():
    # In time with the three pulses of the whistle's picture.
    return echoed(layer((0, blast(0.28)), (0.5, blast(0.28)), (1, blast(0.7))), 0.6, 0.2)


def shout(rng):
    """One supporter's "yeah": a rising, falling voice through the formants of an open vowel."""
    seconds = rng.uniform(0.8, 1.7)
    time = clock(seconds)
    contour = np.interp(time / seconds, [0, 0.2, 0.6, 1], [0.75, 1, rng.uniform(0.92, 1.08), 0.72])
    pitch = rng.uniform(170, 460) * contour * (1 + 0.04 * noise(time, 4, 30, rng.integers(9999)))
    throat = signal.sawtooth(phase(pitch)) + 0.25 * rng.normal(size=len(time))
    formants = np.array([750, 1400, 2700]) * rng.uniform(0.85, 1.2, 3)
    voice = sum(a * band(throat, hz * 0.87, hz * 1.15) for hz, a in zip(formants, (1, 0.9, 0.5)))
    return voice * np.interp(time / seconds, [0, 0.06, 0.5, 1], [0.2, 1, 0.75, 0])


def cheer():
    rng = np.random.default_rng(11)
    # A few voices stand close by, or the crowd would blur into plain noise.
    voices = [shout(rng) / np.sqrt(distance) for distance in range(2, 70)]
    crowd = unit(layer(*[(min(rng.exponential(0.07), 0.35), voice) for voice in voices]))
    hands = unit(perform("applause", [Note(0, 1.6, 60, 110)], 1)[: 2 * RATE])
    hands *= np.interp(clock(2), [0, 1, 2], [0.6, 0.45, 0])
    return echoed(layer((0, crowd), (0, hands)), 1.2, 0.4)


def star():
    def chime(hz):
        return modes(clock(0.9), (hz, 1, 0.16), (2 * hz, 0.3, 0.1), (4.2 * hz, 0.12, 0.04))

    pitches = [1047, 1319, 1568, 2093]
    return echoed(layer(*[(0.04 * i, chime(hz)) for i, hz in enumerate(pitches)]), 0.8, 0.25)


def buzzer():
    def buzz(hz, seconds):
        time = clock(seconds)
        reeds = sum(signal.square(2 * np.pi * hz * ratio * time, 0.35) for ratio in (1, 1.015))
        edges = [0, 0.005, seconds - 0.04, seconds]
        return band(reeds, 120, 1500) * np.interp(time, edges, [0, 1, 0.8, 0])

    return layer((0, buzz(220, 0.14)), (0.16, buzz(156, 0.3)))


def bloop():
    time = clock(0.22)
    turns = phase(np.interp(time, [0, 0.09], [300, 720]))
    return (np.sin(turns) + 0.25 * np.sin(2 * turns)) * decay(time, 0.05)


# Each file's recipe and punch. Those that sound together or very often are a little softer.
EFFECTS = {
    "ball_sound": (bloop, -14),
    "click": (click, -14.5),
    "dito": (kick, -12),
    "error": (buzzer, -12),
    "explosion": (explosion, -10),
    "fire": (flame, -13),
    "fischio": (start_whistle, -12),
    "fischio_finale": (final_whistle, -12),
    "goal": (cheer, -12),
    "rete": (net, -14),
    "rimbalzo_terra": (bounce, -14),
    "rimbalzo_traversa": (bar_knock, -15),
    "stella": (star, -12),
    "traversa": (bar_ring, -13),
    "woosh": (swish, -14),
}


def render(name):
    recipe, target = EFFECTS[name]
    samples = band(recipe(), 35, 14000)
    audible = np.flatnonzero(np.abs(unit(samples)) > gain(-50))
    samples = samples[audible[0] : audible[-1]]
    fade = len(samples) // 8
    samples[-fade:] *= np.linspace(1, 0, fade)
    return limit(samples * gain(target - punch(samples)), CEILING, "nearest")
