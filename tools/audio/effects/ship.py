"""The ship's engine and systems, and the alarms."""

from studio.clips import effect
from studio.processors import drive, echo, lowpass, room
from studio.signals import (at, decay, dive, fade, fm, glide, layer, pulse, seamless, shape, sine, steady, swell,
                            tremolo, unison)

from .elements import (METAL, arcs, blast, chimes, engine, gravel, hiss, latch, ring, rumble, servo, shards, thump,
                       whoosh, wind, zap)


@effect(-19)
def ship_fly_in():
    """The ship flies in."""
    jets = engine(dive(260, 73, 2.2, 0.6), 8) + wind(3000, 350, 2.2) + rumble(2.2, 220)
    return room(shape(jets, (0, 0), (0.2, 1), (0.55, 0.45), (1, 0)), 0.9, 0.2)


@effect(-18)
def ship_fly_off():
    """The ship spools up and leaves."""
    jets = engine(glide(65, 440, 2.2), 8) + wind(250, 4500, 2.2) + rumble(2.2, 220)
    return room(layer(shape(jets, (0, 0), (0.08, 0.3), (0.35, 1), (0.7, 0.3), (1, 0)), 0.7 * at(0.7, blast(1, 50))),
                1.2, 0.3)


@effect(-32, loops=True)
def engine_loop():
    """Loop: engines idling, or the hum of the hangar."""
    return seamless(rumble(4.4, 260) + 0.3 * fm(steady(73.5, 4.4), 1, 1.5) + 0.1 * hiss(4.4, 600, 2400), 0.4)


@effect(-27, loops=True)
def fire_loop():
    """Loop: the ship is burning."""
    return seamless(rumble(4.4, 600) + 0.25 * arcs(4.4, 45), 0.4)


@effect(-20)
def low_health():
    """The hull is nearly gone."""
    tones = (fade(lowpass(pulse(steady(pitch, 0.16)), 2000), 0.008, 0.05) for pitch in (784, 554) * 2)
    return room(layer(*(at(0.2 * order, tone) for order, tone in enumerate(tones))), 0.5, 0.2)


@effect(-21)
def shield_down():
    """The shield is low or has failed."""
    drain = tremolo(fm(glide(880, 110, 0.75), 1.5, 1.5), glide(32, 8, 0.75), 0.8)
    return room(layer(decay(drain, 0.35), 0.5 * decay(arcs(0.5), 0.14), 0.25 * shards(7, 0.15)), 0.7, 0.3)


@effect(-23)
def shield_up():
    """The shield is back."""
    fill = tremolo(fm(glide(147, 587, 0.55), 2, 1), glide(9, 30, 0.55), 0.6)
    return room(layer(fade(fill, 0.25, 0.1), 0.7 * at(0.48, chimes((74, 81), 0.01, 0.5))), 0.7, 0.3)


@effect(-26)
def no_energy():
    """The reactor is empty."""
    return echo(layer(zap(330, 150, 0.11, 1, 2.5), 0.3 * decay(arcs(0.08), 0.03)), 0.12, 0.6, 1)


@effect(-17)
def revive():
    """The ship is brought back."""
    chord = sum(engine(steady(pitch, 1.5), 5) for pitch in (147, 220, 294, 370))
    return room(layer(0.7 * swell(engine(glide(55, 294, 0.6)) + wind(300, 5000, 0.6), 1.5),
                      at(0.58, layer(thump(180, 50, 0.4), 0.4 * decay(chord, 0.4, 0.01),
                                     0.5 * chimes((74, 81, 86, 90, 93), 0.06, 0.8)))), 1.6, 0.4)


@effect(-19)
def docking():
    """Docking: thrusters, clamps at 1.2 s, air and the all-clear."""
    puff = decay(hiss(0.35, 900, 4500), 0.1, 0.02)
    clamp = layer(thump(130, 45, 0.45), ring(120, 0.9, METAL), 0.6 * latch(310))
    return room(layer(0.4 * puff, 0.3 * at(0.35, puff), 0.35 * at(0.3, servo(150, 95, 0.9)), at(1.2, clamp),
                      0.7 * at(1.45, clamp), 0.35 * at(1.7, decay(hiss(1.1, 1800, 6500), 0.35, 0.06)),
                      0.35 * at(2.4, chimes((74, 81), 0.16, 0.8))), 1.3, 0.3)


@effect(-22)
def gate():
    """The station's gate opens or closes."""
    return room(layer(0.7 * latch(200), 0.5 * servo(70, 105, 1.3), 0.6 * fade(rumble(1.4, 260), 0.2, 0.3),
                      at(1.25, layer(thump(120, 45, 0.4), 0.6 * ring(135, 0.6, METAL)))), 1.1, 0.3)


@effect(-16)
def boss_warning():
    """A boss is near: three blasts of the klaxon."""
    pitch = dive(165, 220, 0.62, 0.06)
    horn = fade(lowpass(drive(unison(pitch) + 0.7 * unison(pitch * 2**0.5) + sine(pitch / 2), 1.4), 2100), 0.03, 0.18)
    return room(layer(0.8 * blast(1.6, 40), 0.7 * echo(horn, 0.8, 1, 2)), 1.5, 0.35)


@effect(-18)
def boss_phase():
    """A boss sheds its armour or changes its attack."""
    growl = tremolo(drive(engine(glide(98, 58, 1.5), 12), 3), 23, 0.5)
    return room(layer(0.7 * fade(growl, 0.2, 0.9), ring(110, 1.3, METAL), 0.4 * gravel(20, 0.9),
                      0.5 * whoosh(300, 1500, 1.3)), 1.4, 0.35)
