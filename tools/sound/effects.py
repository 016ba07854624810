"""The sound effects, synthesised from tones and noise."""

import numpy as np
from scipy import signal

import crowd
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
    """A switch's tick: a hard edge and a small body, and the softer tick of its release."""
    time = clock(0.07)
    tick = noise(time, 2500, 9000, 1) * decay(time, 0.0015)
    body = modes(time, (2150, 1, 0.014), (3480, 0.5, 0.008), (5200, 0.3, 0.005))
    snap = tick + body
    release = 0.35 * snap * decay(time, 0.006)
    return layer((0, snap), (0.014, release))


def swish():
    time = clock(0.32)
    air = swept_noise(time, np.interp(time, [0, 0.12, 0.32], [450, 2200, 700]))
    return air * np.interp(time, [0, 0.1, 0.2, 0.32], [0.15, 1, 0.35, 0])


def leather(time, body_hz, slap):
    """A ball struck: the air inside thumps, the panel slaps; neither has a pitch that slides
    far, which is what made the old ones boing."""
    thump = np.sin(phase(body_hz * (1 + 0.25 * decay(time, 0.008)))) * decay(time, 0.028)
    knock = noise(time, 90, 400, 7) * decay(time, 0.02)
    smack = noise(time, 700, 5000, 8) * decay(time, 0.004) * slap
    return np.tanh(1.8 * (thump + 0.8 * knock + smack))


def kick():
    time = clock(0.2)
    return leather(time, 105, 1.2) + 0.25 * noise(time, 200, 1200, 9) * decay(time, 0.05)


def bounce():
    # Grass takes the slap away, and the ball rolls on a moment.
    time = clock(0.2)
    return leather(time, 90, 0.35) + 0.15 * noise(time, 150, 900, 10) * decay(time, 0.06)


def post_modes(rng, lowest):
    """A hollow post's partials: bending modes in two planes that crowd upwards, and the
    higher rings of its cross-section. So many partials, so unevenly spaced, make a clang."""
    families = [
        (lowest * (n + 1.5) ** 2 / 2.25 for n in range(12)),
        (lowest * 1.07 * (n + 1.5) ** 2 / 2.25 for n in range(12)),
        (lowest * 7.3 * ratio for ratio in (1, 2.83, 5.43, 8.8)),
    ]
    partials = []
    for hz in (hz * rng.uniform(0.98, 1.02) for family in families for hz in family):
        if hz < 11000:
            seconds = 0.8 / (1 + hz / 1500) * rng.uniform(0.6, 1.4)
            partials.append((hz, rng.uniform(0.2, 1) / (hz / lowest) ** 0.25, seconds))
    return partials


def bar_knock():
    """The ball on the post: leather, and the post's first clank before it rings."""
    time = clock(0.16)
    clank = modes(time, *post_modes(np.random.default_rng(5), 190)) * decay(time, 0.03)
    return leather(time, 120, 0.8) + 0.5 * unit(clank)


def bar_ring():
    """A struck metal post: a clang with many partials that die high ones first."""
    rng = np.random.default_rng(4)
    time = clock(1.6)
    ring = unit(modes(time, *post_modes(rng, 190)))
    strike = noise(time, 1500, 10000, 2) * decay(time, 0.006)
    return echoed(ring * np.minimum(1, 4 * (1.6 - time)) + 0.6 * strike, 0.7, 0.15)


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


def crash():
    """A heavy panel landing: a thump, the crash of its frame, and bits that settle."""
    time = clock(0.7)
    thump = np.sin(phase(70 * (1 + 0.4 * decay(time, 0.01)))) * decay(time, 0.07)
    frame = noise(time, 400, 7000, 12) * decay(time, 0.09)
    frame *= 1 + 0.5 * noise(time, 30, 90, 13)
    bits = np.random.default_rng(14).random(len(time)) > 0.9985
    rattle = unit(band(bits * decay(time, 0.18), 1200, 6000))
    return np.tanh(2 * thump + 1.5 * frame + 0.6 * rattle)


def blast(seconds, seed):
    """One blow of a pea whistle. The pea spins in the chamber faster as the breath grows, and
    each turn chokes the tone and bends its pitch: that rattle is the warble."""
    time = clock(seconds)
    edges = [0, 0.003, 0.012, 0.04, seconds - 0.06, seconds]
    breath = np.interp(time, edges, [0, 0.5, 1.05, 1, 0.9, 0])
    breath *= 1 + 0.04 * noise(time, 2, 9, seed)
    spin = phase((28 + 20 * breath) * (1 + 0.3 * noise(time, 5, 40, seed + 1)))
    pea = np.sin(spin) + 0.35 * np.sin(2 * spin + 1)
    turns = phase(2450 + 450 * breath + 340 * pea)
    tone = np.sin(turns) + 0.14 * np.sin(2 * turns + 0.4) + 0.04 * np.sin(3 * turns)
    choke = np.clip(0.62 + 0.38 * pea, 0.15, 1)
    hiss = noise(time, 1200, 9000, seed + 2) * (0.28 + 0.4 * decay(time, 0.03))
    return (tone * choke + hiss * (0.8 + 0.2 * pea)) * breath


def start_whistle():
    return echoed(blast(0.6, 20), 0.6, 0.2)


def final_whistle():
    # In time with the three pulses of the whistle's picture.
    blasts = [(0, blast(0.3, 30)), (0.5, blast(0.3, 40)), (1, blast(0.85, 50))]
    return echoed(layer(*blasts), 0.6, 0.2)


def cheer():
    def swell(time):
        return np.interp(time, [0, 0.3, 1.1, 3.4], [0.45, 1, 0.85, 0])

    voices = crowd.roar(3.4, swell, 150, 11)
    hands = perform("applause", [Note(0, 2, 60, 110)], 1)[: voices.shape[1]]
    hands = unit(hands) * np.interp(clock(3.4), [0, 0.4, 1.4, 3.4], [0.3, 0.45, 0.35, 0])
    stand = unit(voices) + crowd.seated(hands, 0)
    wet = [signal.fftconvolve(side, room(1.3, seed))[: stand.shape[1]] for seed, side in enumerate(stand)]
    return stand + 0.35 * unit(np.array(wet))


def star():
    def chime(hz):
        return modes(clock(0.9), (hz, 1, 0.16), (2 * hz, 0.3, 0.1), (4.2 * hz, 0.12, 0.04))

    pitches = [1047, 1319, 1568, 2093]
    return echoed(layer(*[(0.04 * i, chime(hz)) for i, hz in enumerate(pitches)]), 0.8, 0.25)


def buzz(hz, seconds):
    time = clock(seconds)
    reeds = sum(signal.square(2 * np.pi * hz * ratio * time, 0.35) for ratio in (1, 1.015))
    edges = [0, 0.005, seconds - 0.04, seconds]
    return band(reeds, 120, 1500) * np.interp(time, edges, [0, 1, 0.8, 0])


def buzzer():
    return layer((0, buzz(220, 0.14)), (0.16, buzz(156, 0.3)))


def pluck(hz, seconds):
    time = clock(seconds)
    edges = np.minimum(1, np.minimum(time / 0.002, (seconds - time) / 0.08))
    return modes(time, (hz, 1, 0.12), (2 * hz, 0.35, 0.06), (3 * hz, 0.1, 0.03)) * edges


def given_back():
    """An error undone: two bright notes that climb, the buzzer's falling pair turned over."""
    return echoed(layer((0, pluck(784, 0.4)), (0.08, pluck(1175, 0.5))), 0.5, 0.15)


def beep():
    """A scoreboard's beep: short enough for several in a second."""
    time = clock(0.09)
    tone = sum(np.sin(2 * np.pi * 1800 * k * time) / k**1.5 for k in (1, 3, 5))
    return tone * np.interp(time, [0, 0.002, 0.07, 0.09], [0, 1, 0.8, 0])


def bloop():
    time = clock(0.22)
    turns = phase(np.interp(time, [0, 0.09], [300, 720]))
    return (np.sin(turns) + 0.25 * np.sin(2 * turns)) * decay(time, 0.05)


# Each file's recipe and punch. Those that sound together or very often are a little softer, but
# no reward is softer than a click, and the net is only a little under one.
CLICK = -14.5
EFFECTS = {
    "ball_sound": (bloop, -14),
    "beep": (beep, -14),
    "click": (click, CLICK),
    "dito": (kick, -12),
    "effetto_crash": (crash, -11),
    "error": (buzzer, -12),
    "error_off": (given_back, -12),
    "explosion": (explosion, -10),
    "fire": (flame, -13),
    "fischio": (start_whistle, -12),
    "fischio_finale": (final_whistle, -12),
    "goal": (cheer, -12),
    "rete": (net, CLICK - 1),
    "rimbalzo_terra": (bounce, -14),
    "rimbalzo_traversa": (bar_knock, -15),
    "stella": (star, -12),
    "traversa": (bar_ring, -13),
    "woosh": (swish, -14),
}


def render(name):
    recipe, target = EFFECTS[name]
    samples = band(recipe(), 35, 14000)
    audible = np.flatnonzero(np.abs(np.atleast_2d(unit(samples))).max(axis=0) > gain(-50))
    samples = samples[..., audible[0] : audible[-1]]
    fade = samples.shape[-1] // 8
    samples[..., -fade:] *= np.linspace(1, 0, fade)
    # The limiter takes a little off a sharp sound, so it is given that back.
    level = target - punch(samples)
    for _ in range(4):
        limited = limit(samples * gain(level), CEILING, "nearest")
        level += target - punch(limited)
    return limited
