"""Easing and paths. A point is a complex number in world units, y up; an angle is in degrees, anticlockwise."""

import cmath
import math
import random


def ramp(t, start, end):
    """0 before `start`, 1 after `end`, and linear between."""
    return min(max((t - start) / (end - start), 0), 1)


def ease(t, start, end):
    k = ramp(t, start, end)
    return k * k * (3 - 2 * k)


def ease_in(t, start, end):
    return ramp(t, start, end) ** 3


def ease_out(t, start, end):
    return 1 - (1 - ramp(t, start, end)) ** 3


def mix(a, b, k):
    return a + (b - a) * k


def pulse(t, *moments, decay=4):
    """Jumps to 1 at each moment and dies away."""
    return sum(math.exp((moment - t) * decay) for moment in moments if t >= moment)


def turn(degrees):
    """Multiply a point by this to rotate it."""
    return cmath.rect(1, math.radians(degrees))


def heading(direction):
    """The angle that makes a sprite drawn nose up point along `direction`."""
    return math.degrees(cmath.phase(direction)) - 90


def sway(t, seed=0):
    """A slow wander within about one unit of the origin."""
    return complex(math.sin(t * 1.3 + seed * 2.1), math.sin(t * 0.9 + seed * 3.7))


def dice(*seed):
    """Randomness that is the same in every frame and every bake."""
    return random.Random(repr(seed)).uniform
