"""Pickups rise in open fourths and fifths, so that they sound well together and like nothing that hurts."""

from studio.clips import effect
from studio.processors import echo, room
from studio.signals import at, fade, glide, layer, sine, swell, tremolo

from .elements import GLASS, arcs, chime, chimes, engine, latch, ring, thump, whoosh


def _shard(low, high):
    return room(layer(0.6 * chime(low, 0.1), at(0.045, chime(high, 0.24))), 0.4, 0.2)


@effect(-27)
def loot_collect_sound():
    """Any shard that has no clips of its own."""
    return _shard(79, 86)


@effect(-28)
def pickup_materia():
    """Materia; list it with 2 and 3, and a shower of shards plays a tune."""
    return _shard(81, 86)


@effect(-28)
def pickup_materia_2():
    """Materia, second note."""
    return _shard(81, 88)


@effect(-28)
def pickup_materia_3():
    """Materia, third note."""
    return _shard(86, 91)


@effect(-23)
def pickup_component():
    """A crafting component."""
    return room(layer(0.7 * latch(700), at(0.04, chimes((74, 81), 0.08, 0.35)),
                      0.3 * at(0.12, ring(1760, 0.4, GLASS))), 0.6, 0.25)


@effect(-21)
def pickup_repair():
    """A repair kit."""
    glow = fade(tremolo(sine(glide(294, 587, 0.6)), 16, 0.5), 0.08, 0.4)
    return room(layer(0.6 * glow, chimes((69, 74, 76, 81), 0.085, 0.55)), 0.9, 0.35)


@effect(-20)
def pickup_booster():
    """A weapon booster."""
    return room(layer(0.6 * swell(engine(glide(147, 587, 0.24)), 1), 0.5 * whoosh(600, 5000, 0.4, 0.6),
                      0.5 * thump(160, 70, 0.15), at(0.22, chimes((74, 81, 86), 0.025, 0.6))), 0.9, 0.3)


@effect(-21)
def pickup_charge():
    """A super-weapon charge or energy cell."""
    return echo(layer(0.5 * swell(arcs(0.14) + sine(glide(400, 1570, 0.14)), 1), at(0.13, chimes((84, 91), 0.05, 0.3)),
                      0.5 * at(0.13, thump(200, 98, 0.15))), 0.11, 0.3, 3)
