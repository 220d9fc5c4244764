"""Before the first level: salvagers fall on the courier, which limps into the Belt."""

import math

from film import cast
from film import effects as fx
from film.motion import ease, ease_in, ease_out, heading, mix, pulse, ramp, sway
from film.movie import PILOT, STATION, Movie, Music, Shot


def mail_run(stage, t):
    stage.cue("ShipFlyIn", 0.3, 0.7)
    stage.cue("EngineLoop", 1, 2)
    closing = ease(t, 0.5, 5.5)
    stage.camera(mix(5j, 0, closing), mix(1, 2.7, closing), mix(16, -5, closing))
    fx.sky(stage, "Belt", t * 5, [("Planet", 2 + 9j, 1.25), ("Moon", -6 + 2j, 0.7)])
    fx.streaks(stage, 16, 0.25)
    cast.courier(stage, mix(-3 - 16j, 0, ease_out(t, 0, 3)) + 0.2 * sway(t), 3 * math.sin(t))


def lurkers(stage, t):
    stage.cue("EnemyDash", 2.5, 1.5)
    stage.camera(mix(-1 + 5j, 2.5j, ease(t, 0, 3.5)), mix(1.75, 1.4, ease(t, 0, 3.5)), -8, 0.2 * ramp(t, 2.4, 3.4))
    fx.sky(stage, "Belt", t, [("Rocks1", -6 + 6j, 1.2), ("Wreck", 3 + 5j, 1.6)])
    pack = [("Scout", -2.5 + 8j), ("Scout", 3.5 + 7.5j), ("Rammer", -4.6 + 2.5j), ("Cutter", 4.6 + 2j), ("Gunship", 0j)]
    for index, (name, lair) in enumerate(pack):
        waking = 0.4 + 0.3 * index
        stage.cue("LockOn", waking)
        at = lair + 0.2 * sway(t, index) - 16j * ease_in(t, 2.3 - 0.05 * index, 3.6)
        power, shade = 1.6 * ease(t, 1.9, 2.6), 0.85 * (1 - ease(t, waking, 2.6))
        cast.vessel(stage, f"Race1/{name}", at, 0, 1, power, ease(t, waking, waking + 0.15), shade)
    with stage.layer(1.5):
        stage.draw("Asteroids/Cratered", -8.5 - t * 0.6 - 2j, t * 4, 1.3, shade=0.65)
        stage.draw("Asteroids/Ore", 5 + t * 0.6 + 12j, -t * 6, 1.5, shade=0.65)


def _weave(t):
    return complex(3.6 * math.sin(t * 1.9), 1.5 + math.sin(t * 1.1))


def chase(stage, t):
    kills, hit = [(1.4, "Scout"), (3.1, "Rammer")], 4.9
    shake = 0.05 + 0.35 * pulse(t, *(moment for moment, _ in kills)) + pulse(t, hit)
    stage.camera(_weave(t - 0.3) * 0.5, 1.25 + 0.5 * ease(t, 4.3, 5.5), 7 * math.sin(t * 1.2), shake)
    fx.sky(stage, "Belt", t * 26, [("Moon", 6 + 14j, 1), ("Rocks2", -4 + 24j, 1.4)])
    with stage.layer(0.7):
        fx.rocks(stage, 30, 40j - 16j * t, 12 + 60j, 0.6, 0.55)
    fx.streaks(stage, 55)

    for index, (name, post) in enumerate([("Scout", -5 - 5j), ("Scout", 5 - 5.5j), ("Gunship", -8j)]):

        def pursuit(time):
            return post + 0.4 * _weave(time - 0.6) + 0.5 * sway(time, index) - 9j * (1 - ease_out(time, 0, 1.2))

        aim = _weave(t) - pursuit(t)
        cast.vessel(stage, f"Race1/{name}", pursuit(t), 180 + 0.5 * heading(aim), 0.9, 1.4, 0.7)
        for volley in range(7):
            moment = 0.5 + volley * 0.6 + index * 0.2
            muzzle = pursuit(moment) + 1.6j
            wide = _weave(moment + 0.25) + 2.6 * (-1) ** volley
            fx.bolt(stage, moment, muzzle, mix(muzzle, wide, 3.2), 0.8)
        if name == "Gunship":
            fx.bolt(stage, hit - 0.3, pursuit(hit - 0.3) + 2j, _weave(hit), 0.3, "Enemy/OrbLarge", "EnemyShotHeavy")

    for moment, name in kills:
        target = _weave(moment - 0.2) + 7.5j
        if t < moment:
            cast.vessel(stage, f"Race1/{name}", target + 9j * (moment - t), enthralled=0.7)
        for fired in moment - 0.5, moment - 0.35, moment - 0.2:
            fx.bolt(stage, fired, _weave(fired) + 1.7j, target, 0.2, "Player/Bolt3", "ShotMainHeavy")
        fx.explosion(stage, moment, target - 4j * (t - moment))

    bank = math.cos(t * 1.9)
    cast.courier(stage, _weave(t), -16 * bank + 160 * max(t - hit, 0), 1.6, burning=t > hit, bank=bank)
    fx.explosion(stage, hit, _weave(hit) - 0.8, 1.1, "ExplosionShip", "Ship")
    stage.wash(fx.WHITE, 0.6 * pulse(t, hit, decay=9))


def adrift(stage, t):
    stage.cue("FireLoop", 0, 1.6)
    stage.cue("LowHealth", 0.3)
    stage.cue("LowHealth", 1.7, 0.7)
    stage.camera(-0.4j, mix(4.6, 3.6, ease(t, 0, 3.5)), mix(-25, 5, ease_out(t, 0, 3.5)), 0.08 + 0.5 * pulse(t, 0))
    fx.sky(stage, "Belt", t * 7, [("Rocks1", 4 + 6j, 1)])
    cough = ramp(t, 1.8, 2.8) * (0.5 + 0.4 * math.sin(t * 23))
    cast.courier(stage, 0.15 * sway(t), mix(-130, 6, ease_out(t, 0, 3)), cough, burning=True)
    with stage.place(scale=0.4):
        for moment in 0.2, 1.1, 2.3:
            fx.sparks(stage, moment, -1.5 - 1j, 7, fx.AMBER)
        for piece in range(1, 5):
            stage.draw(f"Ship/Debris{piece}", sway(piece * 4) * (3 + t * 1.5), t * 60 * piece)
    stage.wash(fx.RED, 0.2 * pulse(t, 0.3, 0.85, 1.7, 2.25))


def into_the_belt(stage, t):
    stage.cue("StoryNote", 0.4)
    stage.cue("FireLoop", 0, 0.7)
    ship = complex(0.8 * math.sin(t), -4 + t * 1.5)
    widening = ease(t, 0, 5)
    stage.camera(mix(ship + 1j, 5j, widening), mix(2.4, 1.05, widening), mix(6, 0, widening))
    fx.sky(stage, "Belt", t * 2, [("Planet", -7 + 2j, 0.8)])
    with stage.layer(0.4), stage.place(1.5 + 12j, t * 2, 0.3):
        cast.station(stage)
        stage.light("Flare", 0j, -t * 2, 7, ease(t, 2, 3) * (0.8 + 0.2 * math.sin(t * 4)), fx.AMBER)
    with stage.layer(0.7):
        fx.rocks(stage, 34, 1j, 13 + 16j, 0.45, 0.5, lane=3.5)
    fx.rocks(stage, 14, 3j, 11 + 16j, 0.95, 0.1, lane=5.5)
    cast.courier(stage, ship, -7 * math.cos(t), 0.6 + 0.25 * math.sin(t * 19), mix(1, 0.8, widening), burning=True)
    with stage.layer(1.5):
        fx.rocks(stage, 4, 8j, 13 + 16j, 1.7, 0.65, lane=11)


MOVIE = Movie(
    "Ambush",
    [Shot(mail_run, 5, 0.8), Shot(lurkers, 3.5), Shot(chase, 5.5), Shot(adrift, 3.5), Shot(into_the_belt, 6, 0.3, 0.8)],
    [Music("Menu", 0, 6.5, fade_out=1.5), Music("Boss1", 6.95, 13.9, 10.77, 0.5), Music("Menu", 16, 23.5, 10.43)],
    [(0.6, 5, PILOT), (5.4, 8.5, PILOT), (9.2, 13, PILOT), (14.2, 17.5, PILOT), (17.9, 23, STATION)],
)
