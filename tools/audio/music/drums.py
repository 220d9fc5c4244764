"""Percussion. Each drum takes a tuning, 1 being its own pitch."""

import numpy as np

from effects.elements import METAL, burst, click, hiss, ring, rumble, thump, wind
from studio.processors import bandpass, drive
from studio.signals import at, decay, dive, layer, pulse, random, sine, steady, swell


def kick(tuning):
    return layer(decay(drive(sine(dive(190, 50, 0.3, 0.022) * tuning), 1.5), 0.09), 0.2 * click(2800))


def soft_kick(tuning):
    return decay(sine(dive(125, 50, 0.35, 0.028) * tuning), 0.1, 0.002)


def hard_kick(tuning):
    return drive(layer(kick(tuning), 0.2 * burst(0.06, 300, 2500)), 2.4)


def snare(tuning):
    return drive(layer(0.7 * thump(290 * tuning, 185 * tuning, 0.14), burst(0.28, 1100, 9000),
                       0.5 * burst(0.1, 400, 1600)), 2)


def clap(tuning):
    hands = (at(0.01 * order, burst(0.03, 900 * tuning, 4000)) for order in range(3))
    return drive(layer(*hands, at(0.028, burst(0.24, 900 * tuning, 6000))), 1.5)


def rim(tuning):
    return drive(layer(ring(480 * tuning, 0.09, (1, 1.7, 3.5)), 0.6 * burst(0.07, 1500, 5000)), 2)


def _cymbal(seconds, low, tuning):
    plate = sum(pulse(steady(pitch * tuning * random.uniform(0.98, 1.02), seconds))
                for pitch in (317, 451, 587, 811, 1103))
    return 0.7 * bandpass(plate, low, 13000) + hiss(seconds, low, 13000)


def hat(tuning):
    return decay(_cymbal(0.09, 7000, tuning), 0.02)


def open_hat(tuning):
    return decay(_cymbal(0.3, 6000, tuning), 0.09)


def ride(tuning):
    return layer(decay(_cymbal(0.9, 5000, tuning), 0.25), 0.3 * ring(3100 * tuning, 0.5, (1, 1.37, 1.83)))


def crash(tuning):
    return np.array([decay(_cymbal(3, 3000, tuning), 0.7, 0.003) for _ in range(2)])


def shaker(tuning):
    return decay(hiss(0.1, 4500 * tuning, 11000), 0.025, 0.014)


def tom(tuning):
    return layer(thump(175 * tuning, 98 * tuning, 0.4), 0.35 * burst(0.08, 400, 4000))


def war_drum(tuning):
    return drive(layer(thump(135 * tuning, 62 * tuning, 0.7), 0.5 * ring(104 * tuning, 0.6, METAL),
                       0.7 * burst(0.16, 150, 1600)), 1.4)


def hand_drum(tuning):
    return layer(decay(sine(dive(250, 205, 0.25, 0.015) * tuning), 0.06), 0.35 * burst(0.035, 700, 3500))


def anvil(tuning):
    return drive(layer(ring(690 * tuning, 0.6, METAL), 0.6 * ring(1130 * tuning, 0.35, METAL), 0.6 * click(4000)), 2)


def steam(tuning):
    return decay(hiss(0.45, 2200 * tuning, 8000), 0.14, 0.02)


def boom(tuning):
    return layer(thump(95 * tuning, 38, 2.2), decay(rumble(2.8, 400), 0.6))


def riser(seconds):
    """Unlike the drums, takes its length."""
    return np.array([swell(wind(350, 7000, seconds, 2)) for _ in range(2)])
