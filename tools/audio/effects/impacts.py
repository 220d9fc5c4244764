"""Hits and explosions."""

from studio.clips import effect
from studio.processors import drive, room, sweep
from studio.signals import at, decay, dive, fade, fm, glide, layer, random, swell, tremolo, vibrato

from .elements import (GLASS, METAL, arcs, blast, bubble, bubbles, burst, click, engine, gravel, hiss, ring, rumble,
                       scrap, shards, thump, whoosh, zap)


@effect(-19, takes=2)
def hit_hull():
    """The ship's hull is hit."""
    return room(drive(layer(thump(190, 55, 0.25), 0.9 * ring(random.uniform(210, 270), 0.4, METAL),
                            0.9 * burst(0.16, 400, 3800), 0.2 * scrap(4, 0.2)), 1.8), 0.4, 0.2)


@effect(-22, takes=2)
def hit_shield():
    """The ship's shield takes a hit."""
    ripple = tremolo(fm(dive(1000, random.uniform(400, 520), 0.35, 0.04), 1.5, 1.2), 34, 0.6)
    return room(layer(decay(ripple, 0.09), 0.35 * decay(arcs(0.2), 0.05), 0.5 * thump(200, 100, 0.1)), 0.5, 0.3)


@effect(-30, takes=3)
def hit_enemy():
    """A shot hits a metal enemy."""
    return layer(ring(random.uniform(560, 820), 0.11, METAL), 0.6 * burst(0.05, 800, 3800), 0.6 * thump(300, 140, 0.05))


@effect(-30, takes=2)
def hit_rock():
    """A shot hits an asteroid."""
    return layer(burst(0.08, 220, 1500), 0.7 * thump(random.uniform(180, 240), 95, 0.07), 0.4 * gravel(4, 0.1))


@effect(-30)
def hit_organic():
    """A shot hits a hive creature."""
    return layer(0.7 * zap(520, 150, 0.08, 0.5, 2), 0.6 * burst(0.06, 500, 2000), 0.4 * at(0.025, bubble(380, 0.05)))


@effect(-31)
def hit_crystal():
    """A shot hits crystal."""
    return layer(ring(1660, 0.16, GLASS), 0.5 * ring(1170, 0.1, GLASS), 0.4 * click(3500), 0.3 * thump(320, 160, 0.04))


@effect(-30)
def hit_armour():
    """A shot glances off something that it cannot hurt."""
    return layer(0.6 * click(3000), 0.5 * zap(2900, 1500, 0.17, 1.41, 0.5), 0.6 * ring(950, 0.07, METAL))


@effect(-18)
def collision():
    """The ship rams something."""
    return layer(blast(0.45, 60), 0.7 * ring(145, 0.7, METAL), 0.4 * scrap(9, 0.4), 0.5 * gravel(10, 0.25))


@effect(-22, takes=3)
def explosion_small():
    """A fighter or a missile blows up."""
    return room(layer(blast(random.uniform(0.45, 0.6), 85), 0.12 * scrap(4, 0.3)), 0.5, 0.18)


@effect(-19, takes=2)
def explosion_medium():
    """A gunship or turret blows up."""
    return room(layer(blast(1, 60), 0.5 * at(random.uniform(0.06, 0.13), blast(0.5, 90)), 0.15 * scrap(9, 0.7)), 0.9,
                0.25)


@effect(-16)
def explosion_large():
    """A cruiser or a piece of a boss blows up."""
    return room(layer(0.7 * blast(0.4, 85), at(0.11, blast(2, 44)), 0.45 * at(0.38, blast(0.9, 65)),
                      0.15 * at(0.2, scrap(18, 1.4))), 1.4, 0.3)


@effect(-21, takes=2)
def explosion_rock():
    """An asteroid breaks."""
    return room(layer(0.8 * thump(140, 48, 0.35), burst(0.3, 130, 1300), decay(rumble(0.9, 330), 0.25),
                      0.55 * gravel(38, 0.75)), 0.6, 0.2)


@effect(-21, takes=2)
def explosion_organic():
    """A hive creature bursts."""
    splat = decay(sweep(hiss(0.5, 100, 5000), vibrato(dive(2800, 300, 0.5, 0.12), 23, 4), 5), 0.13)
    squeal = decay(fm(vibrato(glide(random.uniform(800, 1100), 280, 0.35), 27, 1.5), 0.5, 2), 0.1, 0.02)
    return room(layer(1.3 * splat, 0.8 * thump(170, 55, 0.25), 0.2 * squeal, 0.35 * bubbles(14, 0.55)), 0.5, 0.2)


@effect(-21, takes=2)
def explosion_crystal():
    """A crystal ship shatters."""
    return room(layer(0.8 * blast(0.5, 70), 0.5 * burst(0.2, 2500, 8000), 0.4 * shards(26, 0.6)), 1.1, 0.35)


@effect(-13)
def explosion_boss():
    """A boss dies: a chain of blasts, then the great one at 1.5 s."""
    chain = (at(moment, 0.45 * blast(0.7, random.uniform(60, 100))) for moment in (0, 0.24, 0.55, 0.72, 0.98))
    return room(layer(*chain, 0.25 * at(0.5, swell(engine(glide(90, 700, 0.95)))), 1.2 * at(1.5, blast(3.4, 36)),
                      0.5 * at(1.75, blast(1.6, 55)), 0.15 * at(1.6, scrap(30, 2.4)),
                      0.3 * at(1.5, whoosh(4500, 160, 2.8, 0.08))), 2.2, 0.35)


@effect(-14)
def explosion_ship():
    """The player's ship is destroyed."""
    return room(layer(blast(2, 45), 0.35 * fade(engine(glide(520, 40, 1.7)), 0.05, 1), 0.2 * scrap(16, 1.2),
                      0.3 * decay(arcs(1.2, 40), 0.4)), 1.7, 0.35)
