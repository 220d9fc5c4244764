"""After the second level: Zembrolt introduces himself and his fleets, and the courier is sent to find him."""

from functools import partial

from film import cast
from film import effects as fx
from film.motion import ease, ease_in, ease_out, mix, pulse, ramp, sway
from film.movie import BASE, STATION, ZEMBROLT, Movie, Music, Shot


def signal(stage, t):
    waves = 1.4, 2.4, 3.4
    stage.camera(mix(2j, 0, ease(t, 0, 4.5)), 0.85 + 0.07 * t, 10 - 3 * t, 0.15 * pulse(t, *waves))
    fx.sky(stage, "Belt", t, [("Planet", -4 + 13j, 1), ("Rocks2", 6 - 9j, 1)])
    cast.station(stage, lamp=fx.VIOLET if t > waves[1] else fx.AMBER, in_bay=lambda: cast.courier(stage, 0j, thrust=0))
    for moment in waves:
        stage.cue("FieldPulse", moment - 0.2)
        fx.ring(stage, moment - 0.5, 5 + 22j, 42, fx.VIOLET, 2.4)
    stage.wash(fx.VIOLET, 0.12 * pulse(t, *waves))


def introduction(stage, t):
    stage.cue("BlackHole", 0.2)
    stage.cue("BossPhase", 2.2, 0.8)
    reveal = ease(t, 1.4, 4.6)
    stage.camera(0.3j, mix(3.6, 1.12, reveal) - 0.015 * t, mix(-7, 0, reveal))
    fx.sky(stage, "Hollow", 0, [("Planet", 4j, 1.5), ("Shards", -8 - 7j, 1)])
    cast.zembrolt(stage, shade=0.9 * (1 - ease(t, 0.9, 3.2)), gaze=ramp(t, 0.3, 1.4))
    for moment in 2.2, 3.4, 4.6:
        fx.ring(stage, moment, 0j, 24, fx.VIOLET, 2)


def muster(region, roll, stage, t):
    ships, landmark = cast.FLEETS[region]
    stage.cue("WarpIn", 0)
    stage.camera(complex(roll * 0.12 * (t - 1), 1), 1.12 + 0.1 * t, roll * (1 - 0.3 * t))
    fx.sky(stage, region, -t * 3, [("Planet", -roll * 0.4 + 9j, 1.1), (landmark, roll * 0.6 - 6j, 1)])
    cast.distant_fleet(stage, ships, -0.8j * t)
    for index, (rank, post) in reversed(list(enumerate(cast.FORMATION))):
        at = post + 7j * (1 - ease_out(t, 0, 1 + 0.2 * rank)) + 1j * (2 - t) + 0.2 * sway(t * 2, index)
        taken = 0.45 + 0.12 * rank
        cast.vessel(stage, ships[rank], at, scale=1 if rank else 1.45, enthralled=ease(t, taken, taken + 0.2))
        fx.ring(stage, taken, at, 3.5, fx.VIOLET, 0.6)
    stage.wash(fx.VIOLET, 0.45 * pulse(t, 0, decay=8))


def launch(stage, t):
    stage.cue("Gate", 0.3)
    stage.cue("ShipFlyOff", 2)
    stage.cue("SuperRam", 4.7)
    flown = 3.2 * max(t - 2.2, 0) ** 2
    lift = ease(t, 1.6, 3.4)
    stage.camera(1j * flown, mix(3, 1.3, ease(t, 0.8, 3.8)), mix(-14, 0, ease(t, 0, 4)), 0.3 * pulse(t, 4.8))
    fx.sky(stage, "Belt", flown * 0.3, [("Planet", 3 + 17j, 1.1)])
    ship = 1j * (flown + 26 * ease_in(t, 4.5, 5.9))
    pilot = partial(cast.courier, stage, ship, 0, 1.2 * lift + 2 * ease(t, 4.5, 5), 1 + 0.6 * lift)
    doors = 1 - ease(t, 0.3, 1.6)
    cast.station(stage, doors, fx.AMBER if doors else fx.GREEN, pilot if doors else None)
    fx.streaks(stage, 60, 0.6 * ramp(t, 3.2, 5))
    fx.ring(stage, 4.8, 1j * flown - 2j, 12, fx.CYAN, squash=0.4)
    if not doors:
        pilot()


MOVIE = Movie(
    "Voice",
    [
        Shot(signal, 4.5, 0.7, 0.3),
        Shot(introduction, 6, 0.3),
        *(Shot(partial(muster, region, roll), 2.5) for region, roll in zip(cast.FLEETS, (10, -10, 8, -6))),
        Shot(launch, 6.5, 0.3, 0.7),
    ],
    [Music("Hollow", 0, 21, fade_out=1), Music("Belt", 20.5, 27, 52.5)],
    [
        (0.5, 4.4, STATION),
        (5, 10.3, ZEMBROLT),
        (10.7, 15.3, ZEMBROLT),
        (15.6, 20.4, ZEMBROLT),
        (21, 26.4, BASE),
    ],
)
