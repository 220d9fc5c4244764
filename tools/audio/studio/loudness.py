"""Loudness after ITU-R BS.1770, and levelling by it."""

import numpy as np
from scipy.signal import lfilter

from .processors import limit, peaks
from .signals import RATE, gain, samples

# Low enough that the overshoot of the Vorbis coding stays under -1 dB true peak.
CEILING = -2.8

# The two stages of the K-weighting curve at 44.1 kHz.
_SHELF = ([1.53084123, -2.65098000, 1.16907908], [1, -1.66365511, 0.71259543])
_LOW_CUT = ([1, -2, 1], [1, -1.98916967, 0.98919904])


def _block_powers(signal):
    """The weighted power of every 400 ms block, one each 100 ms."""
    block, hop = samples(0.4), samples(0.1)
    padded = np.pad(np.atleast_2d(signal), [(0, 0), (1, block)])
    energy = np.cumsum(np.sum(lfilter(*_LOW_CUT, lfilter(*_SHELF, padded)) ** 2, axis=0))
    return (energy[block::hop] - energy[:-block:hop]) / block


def _lufs(power):
    return -0.691 + 10 * np.log10(power + 1e-15)


def loudest_moment(signal):
    """The measure for effects, which are too short to average."""
    return _lufs(_block_powers(signal).max())


def integrated(signal):
    powers = _block_powers(signal)
    audible = powers[_lufs(powers) > -70]
    return _lufs(audible[audible > audible.mean() / 10].mean()) if len(audible) else -70.0


def true_peak(signal):
    return 20 * np.log10(peaks(signal).max() + 1e-9)


def longest_silence(signal):
    """The longest stretch in seconds that stays under -66 dB."""
    audible = np.flatnonzero(np.abs(np.atleast_2d(signal)).max(axis=0) > gain(-66))
    return np.diff(audible, prepend=0, append=signal.shape[-1]).max() / RATE


def level(signal, target, meter):
    """Brings a signal to `target` LUFS. Limiting costs some loudness, so it takes a few rounds."""
    for _ in range(5):
        signal = limit(signal * gain(target - meter(signal)), CEILING, 0.005)
        if abs(target - meter(signal)) < 0.2:
            break
    return signal
