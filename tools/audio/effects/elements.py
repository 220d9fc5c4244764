"""The layers that effects are built from. Each comes out with a peak near 1."""

from studio.processors import bandpass, drive, lowpass, sweep
from studio.signals import (at, decay, dive, fm, glide, hertz, layer, noise, random, rms, shape, sine, steady,
                            unison, wander)

METAL = (1, 1.59, 2.14, 2.83, 3.71, 4.9)
GLASS = (1, 2.32, 4.25)


def _even(signal):
    return signal * 0.35 / rms(signal)


def hiss(seconds, low, high):
    return _even(bandpass(noise(seconds), low, high))


def burst(seconds, low, high):
    return decay(hiss(seconds, low, high), seconds / 5)


def click(pitch=2500):
    return burst(0.016, pitch * 0.6, pitch * 1.6)


def thump(start, end, seconds):
    return decay(drive(sine(dive(start, end, seconds, seconds / 6)), 1.6), seconds / 4)


def zap(start, end, seconds, ratio=2, index=1.2):
    curve = dive(start, end, seconds, seconds / 3.5)
    return decay(fm(curve, ratio, index * glide(1, 0.1, seconds)), seconds / 4)


def ring(frequency, seconds, partials):
    """A struck body; its higher partials die first."""
    return 0.5 * sum(
        decay(sine(steady(frequency * ratio, seconds)), seconds / 5 / ratio**0.5) / ratio**0.8 for ratio in partials
    )


def chime(pitch, seconds):
    return decay(fm(steady(hertz(pitch), seconds), 2, 1.3 * dive(1, 0.1, seconds, 0.06)), seconds / 5, 0.002)


def chimes(pitches, gap, seconds):
    return layer(*(at(gap * order, chime(pitch, seconds)) for order, pitch in enumerate(pitches)))


def wind(start, end, seconds, resonance=1.5):
    return _even(sweep(sweep(noise(seconds), glide(start, end, seconds), resonance, band=True),
                       glide(start * 3, end * 3, seconds)))


def whoosh(start, end, seconds, crest=0.35):
    return shape(wind(start, end, seconds), (0, 0), (crest, 1), ((1 + crest) / 2, 0.3), (1, 0))


def rumble(seconds, cutoff):
    return _even(lowpass(bandpass(noise(seconds), 35, cutoff), cutoff)) * (0.6 + 0.7 * wander(seconds, 14))


def arcs(seconds, density=90):
    """Electric crackle."""
    return hiss(seconds, 900, 6000) * wander(seconds, density) ** 4 * 2.5


def engine(frequency, brightness=6):
    return sweep(unison(frequency, 4, 22), frequency * brightness, 1.4) * 0.6


def servo(start, end, seconds):
    return shape(bandpass(unison(glide(start, end, seconds), 2, 25), 300, 2200), (0, 0), (0.15, 1), (0.8, 0.8), (1, 0))


def bubble(frequency, seconds):
    return decay(sine(glide(frequency, frequency * 2.4, seconds)), seconds / 3, 0.003)


def latch(pitch):
    """A catch snapping shut."""
    return layer(0.6 * click(pitch * 4), 0.6 * ring(pitch, 0.14, METAL), 0.7 * thump(pitch / 2, pitch / 5, 0.08))


def scatter(count, seconds, grain):
    """Debris: `grain()` many times over, thinning out and fading."""
    moments = random.rand(count) ** 1.6
    return layer(*(at(seconds * moment, grain()) * (1 - 0.85 * moment) * random.uniform(0.4, 1) for moment in moments))


def scrap(count, seconds):
    return scatter(count, seconds, lambda: ring(random.uniform(500, 1900), 0.12, METAL))


def shards(count, seconds):
    return scatter(count, seconds, lambda: ring(random.uniform(1300, 3800), random.uniform(0.15, 0.5), GLASS))


def gravel(count, seconds):
    return scatter(count, seconds, lambda: burst(random.uniform(0.02, 0.07), 300, random.uniform(700, 3000)))


def bubbles(count, seconds):
    return scatter(count, seconds, lambda: bubble(random.uniform(160, 650), random.uniform(0.04, 0.1)))


def blast(seconds, depth):
    """A crack, a fireball that darkens as it burns out, and a pressure wave down to `depth` hertz."""
    depth *= random.uniform(0.88, 1.12)
    fire = _even(sweep(lowpass(noise(seconds), 1500, 1), dive(6500, depth * 6, seconds, seconds / 4)))
    fire *= 0.6 + 0.7 * wander(seconds, 38)
    return drive(layer(0.5 * burst(0.06, 700, 6000), 0.9 * decay(fire, seconds / 4.5, 0.003),
                       0.7 * thump(depth * 3.2, depth, seconds * 0.55),
                       0.5 * decay(rumble(seconds, depth * 4), seconds / 3, 0.03)), 1.3)
