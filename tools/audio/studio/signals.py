"""Oscillators, noise and envelopes. A signal is a numpy array; stereo has shape (2, samples)."""

import zlib

import numpy as np

RATE = 44100

random = np.random.RandomState()


def reseed(name):
    """Ties all randomness to a clip's name, so that baking it again gives the same file."""
    random.seed(zlib.crc32(name.encode()))


def samples(seconds):
    return int(round(seconds * RATE))


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def hertz(pitch):
    """The frequency of a MIDI pitch."""
    return 440 * 2 ** ((pitch - 69) / 12)


def steady(frequency, seconds):
    return np.full(samples(seconds), float(frequency))


def glide(start, end, seconds):
    """A frequency curve that moves evenly in pitch."""
    return np.geomspace(start, end, samples(seconds))


def dive(start, end, seconds, rate):
    """A frequency curve that moves fast at first and settles on `end`; `rate` is its time constant."""
    return end * (start / end) ** np.exp(-clock(seconds) / rate)


def vibrato(frequency, speed, semitones):
    return frequency * 2 ** (semitones / 12 * np.sin(2 * np.pi * _cycles(speed * np.ones_like(frequency))))


def _cycles(frequency):
    return np.cumsum(frequency) / RATE


def sine(frequency):
    return np.sin(2 * np.pi * _cycles(frequency))


def saw(frequency, phase=0.0):
    """A sawtooth whose step is rounded off, which keeps aliasing down."""
    step = frequency / RATE
    position = (_cycles(frequency) + phase) % 1
    after = np.maximum(1 - position / step, 0)
    before = np.maximum(1 - (1 - position) / step, 0)
    return 2 * position - 1 + after**2 - before**2


def pulse(frequency, width=0.5):
    return (saw(frequency) - saw(frequency, width)) * 0.7


def unison(frequency, voices=3, cents=12):
    """Several sawtooths tuned slightly apart."""
    offsets = np.linspace(-cents, cents, voices) + random.uniform(-0.2, 0.2, voices) * cents
    return sum(saw(frequency * 2 ** (offset / 1200), random.rand()) for offset in offsets) / voices**0.5


def fm(frequency, ratio, index):
    phase = 2 * np.pi * _cycles(frequency)
    return np.sin(phase + index * np.sin(phase * ratio))


def noise(seconds):
    return random.standard_normal(samples(seconds))


def wander(seconds, speed):
    """A random curve between 0 and 1 that turns `speed` times a second."""
    points = random.rand(int(seconds * speed) + 2)
    return np.interp(clock(seconds) * speed, np.arange(len(points)), points)


def shape(signal, *points):
    """Applies an envelope given as (share of the length, level) points."""
    positions, levels = zip(*points)
    return signal * np.interp(np.linspace(0, 1, signal.shape[-1]), positions, levels)


def fade(signal, attack, release):
    length = signal.shape[-1]
    time = np.arange(length) / RATE
    rise = np.minimum(time / attack, 1)
    fall = np.minimum(time[::-1] / release, 1)
    return signal * np.sin(rise * np.pi / 2) * fall**2


def decay(signal, rate, attack=0.001):
    """A struck envelope with time constant `rate`, closed to zero at the signal's end."""
    length = signal.shape[-1]
    return fade(signal * np.exp(-np.arange(length) / RATE / rate), attack, 0.2 * length / RATE)


def swell(signal, power=2):
    return fade(signal * np.linspace(0, 1, signal.shape[-1]) ** power, 0.001, 0.02)


def tremolo(signal, speed, depth):
    return signal * (1 - depth * (0.5 + 0.5 * sine(speed * np.ones(signal.shape[-1]))))


def at(seconds, signal):
    """Starts a signal later."""
    return np.pad(signal, [(0, 0)] * (signal.ndim - 1) + [(samples(seconds), 0)])


def layer(*signals):
    """Adds signals of different lengths."""
    longest = max(signals, key=lambda signal: signal.shape[-1])
    total = np.zeros(longest.shape)
    for signal in signals:
        total[..., : signal.shape[-1]] += signal
    return total


def rms(signal):
    return np.sqrt(np.mean(signal**2)) + 1e-12


def seamless(signal, overlap):
    """Folds the last `overlap` seconds over the start. Tones should fit the rest a whole number of times."""
    count = samples(overlap)
    blend = np.linspace(0, 1, count)
    body = signal[:-count].copy()
    body[:count] = body[:count] * blend + signal[-count:] * (1 - blend)
    return body
