"""Filters, distortion, space and dynamics."""

import numpy as np
from scipy import ndimage
from scipy.signal import butter, lfilter, oaconvolve, resample_poly, sosfilt

from .signals import RATE, at, clock, fade, gain, layer, noise, samples


def lowpass(signal, cutoff, order=2):
    return sosfilt(butter(order, cutoff, "lowpass", fs=RATE, output="sos"), signal)


def highpass(signal, cutoff, order=2):
    return sosfilt(butter(order, cutoff, "highpass", fs=RATE, output="sos"), signal)


def bandpass(signal, low, high):
    return sosfilt(butter(2, [low, high], "bandpass", fs=RATE, output="sos"), signal)


def sweep(signal, cutoff, resonance=0.8, band=False):
    """A resonant low-pass (or band-pass) filter that follows a frequency curve as long as the signal."""
    block = 64
    angle = 2 * np.pi * np.clip(cutoff[::block], 20, 18000) / RATE
    alpha, cosine = np.sin(angle) / (2 * resonance), np.cos(angle)
    zeros = [alpha, 0 * alpha, -alpha] if band else [(1 - cosine) / 2, 1 - cosine, (1 - cosine) / 2]
    poles = [1 + alpha, -2 * cosine, 1 - alpha]
    state = np.zeros(signal.shape[:-1] + (2,))
    output = np.empty_like(signal)
    for index, (b, a) in enumerate(zip(np.transpose(zeros), np.transpose(poles))):
        span = np.s_[..., index * block : (index + 1) * block]
        output[span], state = lfilter(b, a, signal[span], zi=state)
    return output


def drive(signal, amount):
    return np.tanh(signal * amount) / np.tanh(amount)


def pan(signal, position):
    """Places a mono or stereo signal between left (-1) and right (1)."""
    angle = (position + 1) * np.pi / 4
    return signal * np.array([[np.cos(angle)], [np.sin(angle)]]) * 2**0.5


def _hall(seconds):
    """The impulse response of a hall whose high notes die first."""
    time = clock(seconds)
    bands = [(180, 900, 1.0, 1.0), (900, 3500, 0.8, 0.65), (3500, 10000, 0.45, 0.4)]
    response = sum(
        level * bandpass(noise(seconds), low, high) * np.exp(-6.9 * time / (seconds * life))
        for low, high, life, level in bands
    )
    response = at(0.018, fade(response, 0.015, 0.05))
    return response / np.sqrt(np.sum(response**2)) * 0.6


def reverb(signal, seconds):
    """The reverberation alone, without the dry signal."""
    if signal.ndim == 1:
        return oaconvolve(signal, _hall(seconds))
    return np.array([oaconvolve(side, _hall(seconds)) for side in 0.7 * signal + 0.3 * signal[::-1]])


def room(signal, seconds, wet):
    return layer(signal, wet * reverb(signal, seconds))


def echo(signal, delay, feedback, repeats=4):
    return layer(*(at(delay * turn, signal) * feedback**turn for turn in range(repeats + 1)))


def ping_pong(stereo, delay, feedback=0.5, repeats=5):
    """Darkened repeats that bounce between left and right, without the dry signal."""
    source = bandpass(stereo.mean(axis=0), 300, 4500)
    output = np.zeros((2, len(source) + samples(delay) * repeats))
    for turn in range(repeats):
        start = samples(delay) * (turn + 1)
        output[turn % 2, start : start + len(source)] += source * feedback**turn
    return output


def peaks(signal):
    """The height of the wave around each sample, counting what lies between samples."""
    fine = np.abs(resample_poly(np.atleast_2d(signal).astype(np.float32), 4, 1, axis=1))
    loudest = fine.max(axis=0)
    return np.maximum.reduce([loudest[offset::4] for offset in range(4)])


def limit(signal, ceiling, reach):
    """Turns the signal down smoothly within `reach` seconds of any peak above `ceiling` decibels."""
    needed = np.minimum(1, gain(ceiling) / (peaks(signal).astype(float) + 1e-9))
    width = samples(reach)
    held = ndimage.minimum_filter1d(needed, 2 * width + 1)
    return signal * ndimage.uniform_filter1d(ndimage.uniform_filter1d(held, width), width)
