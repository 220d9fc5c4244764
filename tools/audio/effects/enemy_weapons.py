"""Enemy fire. Salvagers clank, the hive is wet, machines buzz and the Hollow rings like glass."""

from studio.clips import effect
from studio.processors import drive, lowpass, room, sweep
from studio.signals import (at, decay, dive, fade, fm, glide, layer, pulse, seamless, shape, sine, steady, swell,
                            tremolo, vibrato)

from .elements import (GLASS, METAL, arcs, blast, bubble, bubbles, burst, click, engine, hiss, latch, ring, rumble,
                       servo, shards, thump, whoosh, zap)


@effect(-27)
def enemy_shot():
    """Plain enemy shot (salvagers)."""
    bolt = decay(lowpass(pulse(dive(720, 170, 0.17, 0.05), 0.3), 2200), 0.045)
    return layer(bolt, 0.5 * burst(0.07, 350, 1800), 0.4 * thump(170, 80, 0.09))


@effect(-24)
def enemy_shot_heavy():
    """Turret or boss cannon."""
    return room(layer(thump(190, 52, 0.3), 0.9 * burst(0.24, 200, 1900), 0.5 * zap(520, 110, 0.25, 1.41, 3),
                      0.2 * at(0.12, latch(300))), 0.6, 0.2)


@effect(-27)
def enemy_shot_machine():
    """A machine's bolt."""
    return layer(lowpass(drive(zap(900, 260, 0.16, 0.25, 6), 2), 3500), 0.4 * ring(610, 0.12, METAL))


@effect(-27)
def enemy_shot_crystal():
    """A crystal ship's shard."""
    return room(layer(0.6 * zap(480, 1250, 0.14, 1.41, 2), ring(1245, 0.25, GLASS), 0.4 * thump(210, 90, 0.08)), 0.5,
                0.3)


@effect(-27)
def enemy_spore():
    """The hive spits a spore."""
    spit = decay(sweep(hiss(0.18, 200, 5000), glide(2200, 500, 0.18), 5), 0.05, 0.006)
    return layer(bubble(210, 0.11), 0.5 * at(0.05, bubble(340, 0.08)), 0.7 * spit)


@effect(-25)
def enemy_grenade():
    """A grenade is lobbed."""
    return layer(thump(130, 230, 0.14), 0.5 * burst(0.12, 250, 900),
                 0.18 * fade(sine(glide(950, 620, 0.45)), 0.12, 0.3))


@effect(-24)
def grenade_split():
    """A grenade or mine bursts into fragments."""
    return layer(blast(0.25, 110), 0.35 * at(0.03, bubbles(6, 0.16)), 0.4 * whoosh(2600, 900, 0.3, 0.1))


@effect(-24)
def enemy_missile():
    """An enemy missile launches."""
    motor = decay(tremolo(engine(glide(90, 190, 0.7), 9), 33, 0.6), 0.25, 0.05)
    return layer(0.7 * latch(260), 0.6 * motor, whoosh(260, 1300, 0.75, 0.2))


@effect(-23)
def beam_charge():
    """A beam charges for one second."""
    whine = tremolo(fm(glide(160, 960, 1), 2, glide(0.4, 1.8, 1)), glide(7, 38, 1), 0.6)
    return fade(shape(whine + 0.4 * arcs(1), (0, 0.15), (0.6, 0.5), (1, 1)), 0.03, 0.04)


@effect(-22)
def beam_fire():
    """An enemy beam fires one short burst."""
    burn = drive(fm(dive(420, 98, 0.8, 0.04), 1.01, 5), 1.5) + 0.6 * arcs(0.8)
    return room(layer(decay(lowpass(burn, 4000), 0.3, 0.005), 0.7 * thump(200, 60, 0.2)), 0.6, 0.2)


@effect(-25, loops=True)
def beam_loop():
    """Loop: an enemy beam burns."""
    buzz = lowpass(pulse(steady(98, 2.2), 0.3) + pulse(steady(99, 2.2), 0.2), 2200)
    return seamless(tremolo(buzz, 18, 0.3) + 0.4 * arcs(2.2) + 0.2 * sine(steady(588, 2.2)), 0.2)


@effect(-25, loops=True)
def gamma_loop():
    """Loop: a gamma beam."""
    core = fm(steady(155, 2.2), 1.4, 2.2 + sine(steady(2, 2.2))) + 0.6 * sine(steady(62, 2.2))
    return seamless(core + 0.25 * sine(vibrato(steady(1244, 2.2), 6, 0.2)) + 0.3 * hiss(2.2, 500, 1500), 0.2)


@effect(-23)
def enemy_lightning():
    """An enemy's lightning strikes."""
    buzz = lowpass(pulse(vibrato(steady(70, 0.45), 31, 5), 0.12), 2400)
    return room(layer(decay(arcs(0.45, 60) + buzz, 0.14), 0.9 * burst(0.05, 1000, 7000), 0.5 * blast(0.5, 70)), 0.7,
                0.25)


@effect(-21)
def enemy_railgun():
    """An enemy railgun fires."""
    return room(layer(click(3500), 0.7 * zap(3000, 110, 0.4, 1.41, 3), thump(170, 45, 0.35),
                      0.4 * ring(830, 0.8, METAL), 0.4 * whoosh(5000, 700, 0.4, 0.05)), 0.9, 0.3)


@effect(-20)
def black_hole():
    """A black hole opens."""
    well = tremolo(fm(glide(150, 44, 1.8), 1.5, 3), glide(3, 13, 1.8), 0.5) + rumble(1.8, 250)
    return room(layer(whoosh(3500, 140, 1.4, 0.3), 0.7 * fade(well, 0.4, 0.9)), 1.4, 0.35)


@effect(-26, loops=True)
def black_hole_loop():
    """Loop: a black hole or a field pulls."""
    swirl = sweep(hiss(2.2, 100, 3000), vibrato(steady(420, 2.2), 1, 9), 5)
    return seamless(0.6 * fm(steady(55, 2.2), 1.5 + 0.5 / 55, 2.5) + rumble(2.2, 200) + 0.7 * swirl, 0.2)


@effect(-22)
def warp_in():
    """A ship warps in; it lands after 0.5 s."""
    tear = swell(fm(glide(140, 1500, 0.5), 1.41, 2) * 0.5 + hiss(0.5, 900, 5000) * 0.5, 1.5)
    return room(layer(tear, at(0.49, layer(thump(240, 55, 0.3), 0.5 * zap(1800, 300, 0.2), 0.25 * shards(5, 0.1)))),
                0.9, 0.35)


@effect(-25)
def enemy_spawn():
    """A hive or carrier lets out its brood."""
    return layer(0.7 * bubbles(10, 0.3), whoosh(250, 1100, 0.4), 0.6 * thump(90, 150, 0.2))


@effect(-25)
def enemy_dash():
    """A rammer starts its run."""
    return layer(fade(drive(engine(glide(80, 230, 0.6), 8), 2), 0.15, 0.35), whoosh(400, 1800, 0.65, 0.5))


@effect(-26)
def turret_deploy():
    """A turret or hatch unfolds."""
    return layer(0.5 * latch(420), 0.6 * servo(130, 210, 0.45), at(0.42, latch(270)))


@effect(-27)
def lock_on():
    """An enemy takes aim, or a mine arms."""
    beep = fade(fm(steady(1245, 0.06), 1, 0.8), 0.003, 0.02)
    return layer(beep, at(0.1, beep), at(0.2, beep))
