"""Pitched instruments. Each takes a frequency and the note's length, and may ring on past it."""

import numpy as np

from studio.processors import bandpass, drive, highpass, lowpass, sweep
from studio.signals import (RATE, clock, decay, dive, fade, fm, noise, pulse, random, saw, sine, steady, unison,
                            vibrato)


def _wide(voice):
    """Plays a voice twice, once for each side."""
    left, right = voice(), voice()
    return np.array([left + 0.25 * right, right + 0.25 * left])


def _sung(frequency, seconds, depth=0.18, scoop=0.985):
    """A pitch that slides into the note and gains vibrato as it is held."""
    growing = np.clip(clock(seconds) / 0.4 - 0.4, 0, 1)
    return vibrato(dive(frequency * scoop, frequency, seconds, 0.03), random.uniform(5, 5.8), depth * growing)


def _string(frequency, seconds, sustain, pluck_point, brightness):
    """A plucked string: harmonics shaped by where it is plucked, the high ones dying first."""
    time = clock(seconds)
    harmonics = range(1, min(24, int(RATE / 4 / frequency)) + 1)
    return sum(np.sin(np.pi * n * pluck_point) / n ** (2 - brightness) * np.sin(2 * np.pi * n * frequency * time)
               * np.exp(-time * n**0.8 / sustain) for n in harmonics)


def warm_pad(frequency, seconds):
    return fade(lowpass(_wide(lambda: unison(steady(frequency, seconds + 0.6), 3, 11)), 1500), 0.35, 0.9)


def bright_pad(frequency, seconds):
    return fade(lowpass(_wide(lambda: unison(steady(frequency, seconds + 0.12), 5, 19)), 4200), 0.008, 0.16)


def glass_pad(frequency, seconds):
    def voice():
        pitch = steady(frequency * random.uniform(0.997, 1.003), seconds + 1)
        return fm(pitch, 3, 0.7 + 0.5 * sine(steady(random.uniform(0.2, 0.5), seconds + 1))) + 0.3 * sine(pitch * 2.004)

    return fade(_wide(voice), 0.6, 1.4)


def strings(frequency, seconds):
    def players():
        return sum(saw(_sung(frequency * random.uniform(0.995, 1.005), seconds + 0.35, 0.13, 1), random.rand())
                   for _ in range(4)) / 2

    return fade(lowpass(lowpass(_wide(players), 2800, 1), 6000), 0.14, 0.5)


def short_strings(frequency, seconds):
    return decay(lowpass(_wide(lambda: unison(steady(frequency, seconds + 0.12), 3, 9)), 3200), 0.09, 0.008)


def choir(frequency, seconds):
    def singers():
        return sum(saw(_sung(frequency * random.uniform(0.993, 1.007), seconds + 0.5, 0.25), random.rand())
                   for _ in range(4)) + 0.15 * noise(seconds + 0.5)

    throats = _wide(singers)
    vowel = ((280, 420, 0.4), (600, 850, 1), (1050, 1300, 0.6), (2600, 3100, 0.3))
    return fade(sum(level * bandpass(throats, low, high) for low, high, level in vowel), 0.25, 0.7)


def organ(frequency, seconds):
    ranks = ((0.5, 0.35), (1, 1), (2, 0.7), (3, 0.3), (4, 0.4), (6, 0.15), (8, 0.15))
    return fade(_wide(lambda: sum(level * sine(steady(frequency * rank * random.uniform(0.998, 1.002), seconds + 0.1))
                                  for rank, level in ranks)), 0.02, 0.14)


def _blown(frequency, seconds, brightness, attack):
    length = seconds + 0.14
    breath = np.interp(clock(length), [0, attack, attack * 4, seconds + attack * 4], [0.25, 1, 0.7, 0.55])
    tone = _wide(lambda: saw(_sung(frequency, length, 0.1, 0.975)) + 0.5 * unison(_sung(frequency, length, 0.1), 2, 8))
    return fade(sweep(tone, frequency + brightness * breath), attack / 2, 0.2)


def horn(frequency, seconds):
    return _blown(frequency, seconds, 1500, 0.09)


def brass(frequency, seconds):
    return _blown(frequency, seconds, 4200, 0.035)


def flute(frequency, seconds):
    pitch = _sung(frequency, seconds + 0.1, 0.22)
    air = bandpass(noise(seconds + 0.1), frequency * 1.5, frequency * 5)
    return fade(sine(pitch) + 0.3 * sine(pitch * 2) + 0.13 * sine(pitch * 3) + 0.1 * air + 0.5 * decay(air, 0.04),
                0.04, 0.16)


def ghost_lead(frequency, seconds):
    return fade(fm(_sung(frequency, seconds + 0.25, 0.35, 0.94), 1, 0.9), 0.07, 0.4)


def saw_lead(frequency, seconds):
    pitch = _sung(frequency, seconds + 0.06)
    tone = saw(pitch) + 0.5 * unison(pitch, 2, 13) + 0.4 * pulse(pitch / 2)
    return fade(sweep(tone, dive(6500, 3000, seconds + 0.06, 0.15), 1.2), 0.006, 0.1)


def sharp_lead(frequency, seconds):
    pitch = _sung(frequency, seconds + 0.05, 0.3, 0.955)
    return fade(lowpass(drive(pulse(pitch, 0.28) + 0.5 * saw(pitch * 1.004), 2.2), 3600, 3), 0.005, 0.09)


def harp(frequency, seconds):
    return fade(_string(frequency, seconds + 1.1, 0.9, 0.3, 0.45), 0.002, 0.6)


def steel_guitar(frequency, seconds):
    return fade(lowpass(drive(_string(frequency, seconds + 0.25, 2.2, 0.13, 1.1), 1.3), 4200), 0.002, 0.3)


def power_chord(frequency, seconds):
    """Root and fifth through an overdriven amplifier; short notes are muted."""
    def guitar():
        pitch = steady(frequency * random.uniform(0.996, 1.004), seconds + 0.03)
        strung = saw(pitch, random.rand()) + saw(pitch * 1.498, random.rand()) + 0.5 * saw(pitch * 2.003)
        return drive(lowpass(strung, 700 if seconds < 0.15 else 2400), 6)

    return decay(lowpass(highpass(_wide(guitar), 110), 3600, 4), seconds * 1.5, 0.003)


def electric_piano(frequency, seconds):
    length = seconds + 0.3
    pitch = steady(frequency, length)
    tone = decay(fm(pitch, 1, dive(1.9, 0.5, length, 0.3)) + 0.1 * decay(sine(pitch * 7), 0.05), 1.3, 0.003)
    sway = 0.3 * sine(steady(3.1, length))
    return np.array([tone * (1 + sway), tone * (1 - sway)])


def _struck(frequency, seconds, partials):
    return sum(level * decay(sine(steady(frequency * ratio, seconds)), life)
               for ratio, level, life in partials if frequency * ratio < 14000)


def vibraphone(frequency, seconds):
    return _struck(frequency, seconds + 0.6, ((1, 1, 0.9), (4, 0.3, 0.22), (10, 0.06, 0.05)))


def marimba(frequency, _seconds):
    return _struck(frequency, 0.6, ((1, 1, 0.15), (3.98, 0.4, 0.045), (9.2, 0.15, 0.012)))


def bell(frequency, _seconds):
    return _struck(frequency, 2.4,
                   ((1, 1, 0.7), (2.003, 0.4, 0.5), (3.01, 0.22, 0.3), (5.43, 0.14, 0.14), (8.2, 0.06, 0.06)))


def synth_pluck(frequency, seconds):
    length = seconds + 0.15
    return decay(sweep(unison(steady(frequency, length), 2, 8), dive(6500, frequency * 1.3, length, 0.06), 1.8), 0.12)


def metal_pluck(frequency, seconds):
    return decay(fm(steady(frequency, seconds + 0.1), 3, dive(2.8, 0.3, seconds + 0.1, 0.05)), 0.08)


def deep_bass(frequency, seconds):
    pitch = steady(frequency, seconds + 0.04)
    return fade(sine(pitch) - 0.6 * lowpass(saw(pitch), 450), 0.02, 0.09)


def round_bass(frequency, seconds):
    return decay(fm(steady(frequency, seconds + 0.02), 1, dive(2.4, 1, seconds + 0.02, 0.09)), 0.7, 0.005)


def _filtered_bass(frequency, seconds, cutoff, resonance, grit):
    pitch = steady(frequency, seconds)
    top = drive(sweep(saw(pitch, 0.5), cutoff, resonance), grit)
    return fade(0.7 * top + 0.6 * sine(pitch), 0.003, 0.025)


def driving_bass(frequency, seconds):
    return _filtered_bass(frequency, seconds, dive(2400, 380, seconds, 0.07), 1.3, 1.5)


def rubber_bass(frequency, seconds):
    return _filtered_bass(frequency, seconds, np.interp(clock(seconds), [0, 0.06, 0.25], [200, 1300, 260]), 4, 1.1)


def grinding_bass(frequency, seconds):
    return _filtered_bass(frequency, seconds, dive(random.uniform(1500, 4500), 450, seconds, 0.06), 4.5, 3.5)


def growling_bass(frequency, seconds):
    pitch = steady(frequency, seconds + 0.02)
    growl = highpass(lowpass(drive(_wide(lambda: unison(pitch, 2, 24)), 2), 900), 110)
    return fade(0.7 * growl + 0.8 * sine(pitch), 0.008, 0.05)
