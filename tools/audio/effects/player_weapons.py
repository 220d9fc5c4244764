"""The player's guns and super weapons: clean and tuned, where the enemy's are rough."""

from studio.clips import effect
from studio.processors import drive, echo, lowpass, room, sweep
from studio.signals import (at, decay, dive, fade, fm, glide, layer, pulse, seamless, shape, sine, steady, swell,
                            tremolo, unison, vibrato)

from .elements import (METAL, arcs, blast, burst, chimes, click, engine, hiss, latch, ring, rumble, servo, thump,
                       whoosh, zap)


@effect(-29)
def shot_main():
    """Main gun, low levels."""
    return layer(zap(1500, 330, 0.11, 2, 0.8), 0.5 * thump(260, 110, 0.07), 0.2 * click(3000))


@effect(-27)
def shot_main_heavy():
    """Main gun, high levels."""
    return layer(zap(1250, 220, 0.14, 2, 1.5), 0.4 * at(0.012, zap(1900, 440, 0.1)), 0.7 * thump(220, 75, 0.11),
                 0.25 * burst(0.06, 1200, 4000))


@effect(-29)
def shot_spread():
    """Side, wing and fan guns."""
    return layer(*(at(0.016 * order, zap(pitch, pitch / 3, 0.08, 1, 1)) for order, pitch in
                   enumerate((1750, 1400, 1100))), 0.4 * burst(0.09, 700, 2800))


@effect(-28)
def shot_cannon():
    """Autocannon and other guns that fire slugs."""
    return layer(thump(300, 80, 0.12), 0.9 * burst(0.09, 400, 3000), 0.25 * at(0.04, ring(780, 0.07, METAL)))


@effect(-26)
def shot_plasma():
    """Plasma gun."""
    ball = sweep(unison(dive(440, 110, 0.3, 0.07)), dive(3600, 300, 0.3, 0.08), 4)
    return room(layer(0.6 * decay(ball, 0.08, 0.004), 0.6 * thump(180, 65, 0.18)), 0.4, 0.2)


@effect(-28)
def shot_laser():
    """Pulse laser and piercing bolts."""
    return echo(layer(zap(2600, 880, 0.14, 0.5, 1.6), 0.35 * zap(660, 440, 0.12)), 0.045, 0.25, 2)


@effect(-26)
def shot_rocket():
    """Rockets and guided missiles."""
    return layer(0.8 * thump(210, 70, 0.12), 0.3 * click(1500), whoosh(450, 2200, 0.5, 0.12))


@effect(-25)
def shot_lightning():
    """The ship's lightning."""
    buzz = lowpass(pulse(vibrato(glide(190, 110, 0.3), 47, 3), 0.2), 3200)
    return room(layer(decay(arcs(0.3, 140) + 0.6 * buzz, 0.09), 0.5 * zap(3200, 600, 0.06)), 0.35, 0.2)


@effect(-23)
def shot_railgun():
    """The ship's railgun."""
    return room(layer(0.7 * zap(4200, 290, 0.25, 1.5), thump(200, 55, 0.25), 0.7 * burst(0.07, 1500, 7000),
                      0.3 * ring(1175, 0.6, (1, 1.01, 1.5))), 0.6, 0.25)


@effect(-32)
def shot_drone():
    """A drone's gun."""
    return layer(zap(2100, 780, 0.07, 1, 0.7), 0.2 * click(2000))


@effect(-25, loops=True)
def laser_loop():
    """Loop: the ship's held beam."""
    core = fm(steady(220, 2.2), 2, 1.6 + 0.5 * sine(steady(3, 2.2))) + 0.5 * sine(steady(110, 2.2))
    return seamless(core + 0.2 * tremolo(sine(steady(1321, 2.2)), 14, 0.7) + 0.25 * hiss(2.2, 1500, 4500), 0.2)


@effect(-24)
def drone_deploy():
    """A drone leaves the ship."""
    return layer(latch(520), 0.5 * at(0.04, servo(240, 620, 0.28)), 0.4 * at(0.3, chimes((81, 86), 0.07, 0.2)))


@effect(-24)
def decoy_deploy():
    """A decoy is thrown out."""
    return echo(layer(thump(300, 120, 0.08), 0.5 * decay(sine(vibrato(glide(600, 1200, 0.2), 30, 2)), 0.07)), 0.13,
                0.45)


@effect(-22)
def field_pulse():
    """A field or shock ring spreads."""
    wave = tremolo(engine(glide(147, 73, 0.9)), glide(24, 6, 0.9), 0.7)
    return room(layer(decay(wave, 0.3, 0.03), 0.5 * whoosh(2500, 300, 0.7, 0.1)), 0.9, 0.3)


@effect(-21)
def time_slow():
    """Time slows down."""
    return room(layer(fade(engine(glide(440, 55, 1.1), 4), 0.03, 0.6), 0.5 * whoosh(3500, 180, 1.1, 0.15)), 1.2, 0.4)


@effect(-23)
def time_resume():
    """Time runs again."""
    return room(layer(swell(engine(glide(65, 440, 0.55), 4), 1), 0.5 * whoosh(250, 3500, 0.65, 0.8)), 0.6, 0.3)


@effect(-16)
def super_beam():
    """Super weapon: the great beam ignites (follow with SuperBeamLoop)."""
    roar = drive(engine(dive(330, 73.4, 1.8, 0.07), 16), 2) + 0.4 * arcs(1.8)
    return room(layer(0.5 * swell(fm(glide(300, 2200, 0.16), 0.5, 2)), at(0.15, decay(roar, 0.7, 0.01)),
                      0.8 * at(0.15, blast(0.7, 50))), 1.1, 0.3)


@effect(-20, loops=True)
def super_beam_loop():
    """Loop: the great beam burns."""
    core = fm(steady(73.5, 2.2), 1, 4 + sine(steady(7, 2.2))) + 0.5 * fm(steady(220, 2.2), 2, 2)
    return seamless(drive(0.6 * core + 0.7 * rumble(2.2, 500), 1.5) + 0.3 * arcs(2.2), 0.2)


@effect(-14)
def super_bomb():
    """Super weapon: the bomb that clears the screen."""
    return room(layer(0.6 * whoosh(300, 5000, 0.25, 0.9), at(0.22, blast(2.6, 38)),
                      0.4 * at(0.22, zap(1800, 60, 1.4, 0.5, 3)), 0.4 * at(0.3, whoosh(4000, 200, 2, 0.1))), 1.8, 0.35)


@effect(-18)
def super_barrage():
    """Super weapon: a salvo of missiles."""
    launches = (at(0.09 * order, layer(thump(230 - 9 * order, 65, 0.14), whoosh(400 + 60 * order, 2600, 0.6, 0.1)))
                for order in range(7))
    return room(layer(latch(380), *launches), 0.9, 0.25)


@effect(-17)
def super_storm():
    """Super weapon: a lightning storm or pulse."""
    return room(layer(shot_lightning(), at(0.17, shot_lightning()), at(0.41, shot_lightning()), 0.7 * blast(1.6, 48),
                      0.6 * decay(arcs(1.5, 50), 0.5)), 1.4, 0.35)


@effect(-19)
def super_shield():
    """Super weapon: the energy shield closes round the ship."""
    chord = sum(engine(dive(pitch / 2, pitch, 1.3, 0.07), 5) for pitch in (147, 220, 370))
    return room(layer(0.5 * shape(tremolo(chord, 11, 0.4), (0, 0), (0.1, 1), (0.4, 0.4), (1, 0)),
                      0.7 * thump(140, 60, 0.3), 0.3 * at(0.15, chimes((86, 93), 0.06, 0.8))), 1.2, 0.35)


@effect(-18)
def super_ram():
    """Super weapon: a dash or afterburner."""
    thrust = decay(engine(dive(55, 165, 1.3, 0.3), 10) + rumble(1.3, 400), 0.5, 0.03)
    return layer(thrust, 0.6 * blast(0.4, 70), whoosh(400, 4000, 1.2, 0.2))


@effect(-23)
def super_ready():
    """A super weapon has recharged."""
    return room(layer(0.4 * swell(sine(glide(290, 880, 0.14))), at(0.13, chimes((81, 88), 0.07, 0.45))), 0.7, 0.3)


@effect(-26)
def overheat():
    """A gun overheats and vents."""
    return layer(0.6 * latch(330), decay(hiss(0.7, 2200, 6500), 0.22, 0.03), 0.4 * zap(700, 200, 0.45, 1))
