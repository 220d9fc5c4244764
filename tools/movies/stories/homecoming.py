"""After the last level: Zembrolt falls, the fleets wake, and they see the courier home."""

import math
from functools import partial

from film import cast
from film import effects as fx
from film.motion import dice, ease, ease_in, ease_out, mix, pulse, ramp, sway, turn
from film.movie import BASE, PILOT, STATION, ZEMBROLT, Movie, Music, Shot


def downfall(stage, t):
    losses = {"Talon": 0.9, "WingLeft": 1.7, "WingRight": 2.3, "Mask": 3.1, "Crown": 4.2, "Orb": 4.8}
    stage.cue("SuperBeam", 3.4)
    stage.cue("ExplosionBoss", 5.5)
    closing = ease(t, 3.6, 7)
    shake = 0.35 * pulse(t, *losses.values()) + 0.3 * closing
    stage.camera(mix(-3.5j, 0, closing), mix(0.92, 2.6, closing), mix(-5, 8, ease(t, 0, 7)), shake)
    fx.sky(stage, "Hollow", t, [("Planet", 5j, 1.5), ("Spires", 9 - 8j, 1)])
    cast.zembrolt(stage, losses=losses)

    def strafe(time):
        return complex(5 * math.sin(time * 2) * (1 - ease(time, 2.2, 3.4)), -12.5)

    for index in range(16):
        moment, target = 0.1 + index * 0.19, complex(strafe(0.1 + index * 0.19).real * 0.8, -1.5)
        fx.bolt(stage, moment, strafe(moment) + 2j, target, 0.25, "Player/Bolt5", "ShotMainHeavy")
        fx.sparks(stage, moment + 0.25, target, 2.5, fx.CYAN, 8, 0.4)
    cast.courier(stage, strafe(t), 12 * (strafe(t) - strafe(t + 0.1)).real, scale=1.2)
    fx.beam(stage, -10.4j, 0j, 0.9 * (ease(t, 3.5, 3.7) - ease(t, 5, 5.3)), fx.CYAN)
    for index in range(11):
        crack = ease_out(t, 5.2 + index * 0.12, 6 + index * 0.12)
        angle = index * 137 + t * 6
        stage.light("TrailTapered", -9.5 * crack * turn(angle), angle, crack, crack, fx.VIOLET, (3.6, 2))
    stage.light("Flare", 0j, t * 20, 7 * ease_in(t, 5.2, 7))
    stage.wash(fx.WHITE, ease_in(t, 6.4, 7))


def escape(stage, t):
    stage.cue("SuperRam", 1)
    stage.camera(0j, mix(1.3, 0.95, ease_out(t, 0, 3.5)), 8 - 3 * t, 0.7 * pulse(t, 0, decay=1.2))
    fx.sky(stage, "Hollow", -t * 5, [("Gate", 5j, 1.5)])
    stage.light("Swirl", 5j, t * 90, 2 + t, 1 - ramp(t, 1, 3.5), fx.VIOLET)
    fx.explosion(stage, 0, 5j, 4.5, "SuperBomb", "Enemies/Race4")
    for index in range(36):
        roll = dice("shard", index)
        at = 5j + turn(roll(0, 360)) * roll(3, 20) * ease_out(t, 0, 5)
        stage.draw(f"Enemies/Race4/Debris{index % 5 + 1}", at, t * roll(-200, 200), roll(0.7, 2))
    fx.ring(stage, 0.2, 5j, 32, fx.VIOLET, 2.5, squash=0.4)
    fx.ring(stage, 1.4, 5j, 36, fx.CYAN, 2.5)
    at, angle = cast.course(lambda time: 5j + complex(0.7 * time**2 - 1.5 * time, -3.4 * time), t)
    cast.courier(stage, at, angle, 1.8, 0.3 + 2.6 * ramp(t, 0.4, 3.5) ** 2)
    stage.wash(fx.WHITE, 1 - ease(t, 0, 0.7))


def awakening(region, roll, stage, t):
    ships, landmark = cast.FLEETS[region]
    stage.cue("ShieldUp", 0.4)
    stage.camera(1.5j, 1.4 - 0.1 * t, roll * (1 - 0.4 * t))
    fx.sky(stage, region, t, [("Planet", roll * 0.5 + 8j, 1.2), (landmark, -roll * 0.7 - 6j, 1)])
    cast.distant_fleet(stage, ships, 0.5j * t, 180 * ease(t, 0.7, 2.2))
    for index, (rank, post) in reversed(list(enumerate(cast.FORMATION))):
        freed = 0.8 - post.imag * 0.05
        at = post + 0.2 * sway(t * 2, index) + 3j * ease_in(t, 1.2, 2.6)
        about = math.copysign(180, post.real) * ease(t, freed + 0.1, freed + 1.3)
        hold = cast.release(stage, freed, at)
        cast.vessel(stage, ships[rank], at, about, 1 if rank else 1.45, 1.3 * ease(t, 1.2, 2), hold, 0.4 * hold)
    fx.ring(stage, 0, 24j, 48, fx.CYAN, 2)


def home(stage, t):
    stage.cue("ShipFlyIn", 0.2, 0.7)
    stage.cue("Docking", 4.6)
    stage.cue("Startup", 7.4, 0.6)
    ship = mix(-34j, 0, ease_out(t, -1.5, 7.2) * 0.3 + ease(t, -1, 5.6) * 0.7)
    landing, parting = ease(t, 3.6, 5.8), ease(t, 6.4, 9)
    zoom = mix(mix(1.25, 2.5, landing), 0.8, parting)
    stage.camera(ship + 2j * (1 - landing) + 4.5j * parting, zoom, mix(-12, 0, ease(t, 0, 5)))
    fx.sky(stage, "Belt", t, [("Planet", -5 - 3j, 1.1)])
    doors = ease(t, 6, 7)
    pilot = partial(cast.courier, stage, ship, 0, 1.2 * (1 - landing), mix(1.5, 1, landing))
    cast.station(stage, doors, fx.GREEN if t > 5.8 else fx.AMBER, pilot if doors else None)
    for rank, (ships, _) in enumerate(list(cast.FLEETS.values())[:3]):
        for side in -1, 1:
            apart = ease(t, 1.8, 5)
            at = complex(side * (4.2 + rank * 1.3 + apart * (7.5 - rank * 2.6)), -1 - rank * 3.8 - apart * 3)
            at += ship + 0.25 * sway(t, rank + side)
            cast.vessel(stage, ships[2 + side % 3 % 2], at, 180 - side * 25 * math.sin(apart * math.pi))
    if not doors:
        pilot()
    for index in range(7):
        moment, at = 7 + index * 0.4, 11 * turn(20 + index * 137)
        colour = (fx.AMBER, fx.CYAN, fx.GREEN)[index % 3]
        fx.sparks(stage, moment, at, 5, colour, 44, 1.6)
        stage.light("Flare", at, 0, 1.6, pulse(t, moment), colour)
    with stage.layer(0):
        stage.draw("Title/Logo", 10j, 0, mix(1.1, 0.95, ease_out(t, 7.8, 9.5)), ease(t, 7.8, 8.8))


MOVIE = Movie(
    "Homecoming",
    [
        Shot(downfall, 7, 0.4),
        Shot(escape, 3.5, 0, 0.3),
        *(Shot(partial(awakening, region, roll), 2.5) for region, roll in [("Foundry", 8), ("Bloom", -9), ("Belt", 7)]),
        Shot(home, 11, 0.4, 1),
    ],
    [Music("Boss2", 0, 7.2, 10.24, 0.4), Music("Menu", 9, 29, 10.43, 2)],
    [
        (0.5, 3.4, ZEMBROLT),
        (3.7, 6.6, ZEMBROLT),
        (8, 10.4, PILOT),
        (10.9, 14.3, BASE),
        (14.5, 18, BASE),
        (18.6, 23, STATION),
        (23.4, 28, STATION),
    ],
)
