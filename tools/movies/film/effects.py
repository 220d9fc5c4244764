"""Skies, fire and light. An effect that has a sound cues it itself."""

import math

from .motion import dice, ease_out, heading, mix, pulse, ramp, turn

WHITE, BLACK = (1, 1, 1), (0, 0, 0)
CYAN, AMBER, GREEN = (0.35, 0.8, 1), (1, 0.6, 0.2), (0.4, 1, 0.55)
VIOLET, RED, SOOT = (0.8, 0.25, 1), (1, 0.15, 0.1), (0.3, 0.28, 0.3)

_ROCKS = "Boulder", "Cratered", "Ore", "Shard", "Ice", "Pebble", "Boulder"


def sky(stage, region, travelled=0, scenery=()):
    """A region's backdrop after flying some way up it. Scenery is (sprite, place, scale), far to near."""
    with stage.layer(0.08):
        stage.tile(f"Sky/{region}/Nebula1", travelled * -0.05j, 1.7)
    with stage.layer(0.15):
        stage.tile("Sky/StarsMid", travelled * -0.1j)
    for index, (name, at, scale) in enumerate(scenery):
        nearness = 0.25 + 0.2 * index
        with stage.layer(nearness):
            stage.draw(f"Sky/{region}/{name}", at - travelled * 0.5j * nearness, index * stage.time * 2, scale)
    with stage.layer(0.6):
        stage.tile(f"Sky/{region}/Clouds", travelled * -0.6j, 1.8, 0.8)


def streaks(stage, speed, alpha=0.5):
    """Dust that rushes past the lens."""
    with stage.layer(0):
        for index in range(45):
            roll = dice("streak", index)
            near = roll(0.4, 1.2)
            at = complex(roll(-14, 14), 22 - (roll(0, 44) + stage.time * speed * near) % 44)
            stage.light("SparkUp", at, 180, near, alpha * near, CYAN, (0.4, speed / 14))


def rocks(stage, count, centre, spread, scale, shade, lane=0):
    """A field of tumbling asteroids, with a clear lane up its middle."""
    for index in range(count):
        roll = dice("rock", count, index)
        at = centre + complex((-1) ** index * roll(lane, spread.real), (2 * index / count - 1) * spread.imag)
        at += stage.time * complex(roll(-0.2, 0.2), roll(-0.5, 0))
        angle = roll(-30, 30) + stage.time * roll(-14, 14)
        stage.draw(f"Asteroids/{_ROCKS[index % len(_ROCKS)]}", at, angle, scale * roll(0.6, 1.1), shade=shade)


def flame(stage, at, power, colour="Blue", angle=0, width=1):
    if power > 0.02:
        flicker = 1 + 0.12 * math.sin(stage.time * 71 + at.real * 9)
        stage.light("Glow", at, scale=0.7 * width, alpha=0.6 * power, tint=CYAN if colour == "Blue" else AMBER)
        stage.light(f"EngineFlame{colour}", at, angle, stretch=(width, power * flicker))


def blaze(stage, at, wind):
    """A fire on a hull, its smoke trailing along `wind`."""
    for index in range(22):
        cycle, age = divmod(stage.time * 0.8 + index / 22, 1)
        roll = dice("blaze", at, index, cycle)
        way, spin = wind * turn(roll(-9, 9)), roll(0, 360) + age * 90
        stage.draw(f"Effects/Smoke{index % 3 + 1}", at + way * age, spin, 0.25 + age, 0.7 * (1 - age), SOOT)
        stage.light(f"Fireball{index % 3 + 1}", at + way * age * 0.25, spin, 0.2 - 0.14 * age, 0.32 * (1 - age))
        stage.light("Ember", at + way * age * turn(roll(-30, 30)), 0, 0.4, 1 - age, AMBER)


def sparks(stage, moment, at, reach, tint, count=26, life=1):
    if 0 <= (age := (stage.time - moment) / life) < 1:
        for index in range(count):
            roll = dice("spark", moment, index)
            way = turn(roll(0, 360)) * roll(0.3, 1) * reach
            stage.light("SparkUp", at + way * ease_out(age, 0, 1), heading(way), 1.2 - age, 1.5 * (1 - age), tint)


def ring(stage, moment, at, radius, tint, life=1, squash=1):
    if 0 <= (age := (stage.time - moment) / life) < 1:
        stage.light("ShockRing", at, 0, radius / 2.4 * ease_out(age, 0, 1.3), 1 - age, tint, (1, squash))


def explosion(stage, moment, at, size=1, sound="ExplosionMedium", debris="Enemies/Race1"):
    stage.cue(sound, moment)
    life = 0.9 + 0.3 * size
    if not 0 <= (age := (stage.time - moment) / life) < 1:
        return
    spread = ease_out(age, 0, 1)
    puffs = [(index % 3 + 1, turn(index * 137) * size * dice(moment, index)(0.3, 2.2)) for index in range(9)]
    for kind, way in puffs:
        stage.draw(f"Effects/Smoke{kind}", at + way * spread * 1.3, heading(way), size * 1.4 * spread, 1 - age, SOOT)
    for kind, way in puffs:
        heat = 1 - ramp(age, 0.15, 0.45 + 0.1 * kind)
        stage.draw(f"Effects/Fireball{kind}", at + way * spread, heading(way), size * (0.25 + 0.7 * spread), heat)
        stage.draw(f"{debris}/Debris{kind}", at + way * 4 * spread, age * 300 * kind, 0.7, 3 * (1 - age))
    ring(stage, moment, at, 7 * size, AMBER, life * 0.4, squash=0.45)
    sparks(stage, moment, at, 7 * size, AMBER)
    stage.light("Glow", at, 0, 5 * size, 0.8 * pulse(age, 0), AMBER)
    stage.light("Flare", at, 0, 2.5 * size, pulse(age, 0, decay=9))


def bolt(stage, moment, start, end, flight, sprite="Enemy/Bolt", sound="EnemyShot"):
    stage.cue(sound, moment)
    if 0 <= (age := (stage.time - moment) / flight) < 1:
        tint = AMBER if sprite.startswith("Enemy") else CYAN
        at = mix(start, end, age)
        stage.light("Flare", start, 0, 0.6, pulse(stage.time, moment, decay=18), tint)
        stage.light("Glow", at, 0, 1, 0.6, tint)
        stage.draw(f"Shots/{sprite}", at, heading(end - start), stretch=(1, 1.5))


def beam(stage, start, end, width, tint):
    if width > 0.02:
        width *= 1 + 0.15 * math.sin(stage.time * 60)
        stretch = abs(end - start) / 5.12, width
        for sprite, colour in ("BeamHeavy", tint), ("Beam", WHITE):
            stage.light(sprite, (start + end) / 2, heading(end - start) + 90, tint=colour, stretch=stretch)
        for tip in start, end:
            stage.light("BeamCap", tip, scale=width * 1.5, tint=tint)
            stage.light("Flare", tip, stage.time * 40, width * 1.2)
