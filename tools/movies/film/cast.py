"""The ships, the station and Zembrolt, put together from their parts."""

import math

from .effects import AMBER, CYAN, VIOLET, blaze, explosion, flame, ring, sparks
from .motion import ease, heading, ramp, sway, turn

# Where a ship's engines are. The hive and the crystal ships show no flame.
_NOZZLES = {
    "Race1/Scout": [1.24j],
    "Race1/Rammer": [-0.58 + 1.52j, 0.58 + 1.52j, 1.84j],
    "Race1/Gunship": [-0.48 + 2.36j, 0.48 + 2.36j],
    "Race1/Cutter": [-0.34 + 1.4j, 0.34 + 1.4j],
    "Race3/Hunter": [-0.26 + 1.08j, 0.26 + 1.08j],
    "Race3/Cutter": [-0.4 + 1.92j, 0.4 + 1.92j],
    "Race3/MissileBoat": [-1.16 + 1.64j, 1.16 + 1.64j, 1.96j],
}

# For each region: its flagship, then the ships of each rank behind it, and its landmark.
FLEETS = {
    "Belt": (["Race1/Gunship", "Race1/Rammer", "Race1/Cutter", "Race1/Scout"], "MiningRig"),
    "Bloom": (["Race2/Spawner", "Race2/Stinger", "Race2/Weaver", "Race2/Swarmer"], "Hive"),
    "Foundry": (["Race3/MissileBoat", "Race3/Cutter", "Race3/Coil", "Race3/Hunter"], "Smelter"),
    "Hollow": (["Race4/Monolith", "Race4/Lance", "Race4/Prism", "Race4/Assassin"], "Spires"),
}

# The flagship's place first, then a wedge behind it, as (rank, place).
FORMATION = [(0, -4j)] + [
    (rank, complex(side * x, y))
    for rank, x, y in [(1, 4.6, -0.5), (2, 7.6, 4), (3, 2.2, 3.4), (3, 4.6, 8.2)]
    for side in (-1, 1)
]

_ZEMBROLT = [
    ("Halo", 1.8j),
    ("WingLeft", -3.2 + 1.2j),
    ("WingRight", 3.2 + 1.2j),
    ("Body", 0j),
    ("Eye", 0.08j),
    ("Mask", 0.08j),
    ("Crown", 2.92j),
    ("Orb", -3.56 + 0.88j),
    ("Orb", 3.56 + 0.88j),
    ("Talon", -4.36 - 1.92j),
    ("Talon", 4.36 - 1.92j),
]


def courier(stage, at, angle=0, thrust=1, scale=1, burning=False, bank=0):
    with stage.place(at, angle, scale, (1 - 0.25 * min(abs(bank), 1), 1)):
        flame(stage, -1.48j, thrust)
        flame(stage, -0.46 - 1.34j, thrust * 0.6, width=0.6)
        if burning:
            stage.draw("Ship/HullDamaged")
            for fire in -1.06 - 0.52j, 0.46 - 0.84j:
                blaze(stage, fire, -8j * turn(-angle))
        else:
            flame(stage, 0.46 - 1.34j, thrust * 0.6, width=0.6)
            stage.draw("Ship/HullLarge", scale=0.25)
        for tip in -1.38 + 0.08j, 1.38 + 0.08j:
            stage.light("Glint", tip, 0, 0.6, math.sin(stage.time * 4) ** 8, CYAN)


def vessel(stage, name, at, angle=0, scale=1, thrust=1, enthralled=0, shade=0):
    """One of the fleets' ships, nose down at angle 0. Zembrolt's hold on it shows as a violet halo."""
    with stage.place(at, angle, scale):
        stage.light("Glow", 0j, 0, 3.2, 0.55 * enthralled, VIOLET)
        for nozzle in _NOZZLES.get(name, []):
            flame(stage, nozzle, thrust, "Amber", 180)
        stage.draw(f"Enemies/{name}", shade=shade)
        if name == "Race1/Gunship":
            for seat in -1.92, 1.92:
                stage.draw("Enemies/Race1/GunshipPod", seat, shade=shade)
        stage.light("Flare", -0.4j, 0, 0.5, enthralled * (0.85 + 0.15 * math.sin(stage.time * 7)), VIOLET)


def distant_fleet(stage, ships, drift, angle=0):
    with stage.layer(0.6):
        for index in range(20):
            at = complex((index % 5 - 2) * 4.6 + index // 5 % 2 * 2.3 - 1, index // 5 * 5.5 - 4)
            vessel(stage, ships[1 + index % 3], at + drift + 0.4 * sway(stage.time, index), angle, 0.4, shade=0.5)


def station(stage, doors=0, lamp=AMBER, in_bay=None):
    """Korvane, at the origin. `doors` is 1 when they are shut; `in_bay` draws what lies beneath them."""
    stage.draw("Station/Korvane")
    stage.light("Glow", 0j, 0, 3.5, 0.25, lamp)
    stage.draw("Station/BayLights", alpha=0.75 + 0.25 * math.sin(stage.time * 6), tint=lamp)
    if in_bay:
        in_bay()
    if doors > 0:
        for door, hinge in ("DoorLeft", -2.24), ("DoorRight", 2.24):
            stage.draw(f"Station/{door}", hinge, stretch=(doors, 1))
    for index in range(8):
        mast = turn(45 * index) * (11.8 if index % 2 else 8.88)
        stage.light("Flare", mast, 0, 0.55, math.sin(stage.time * 2 - index * 0.4) ** 6, lamp)


def zembrolt(stage, shade=0, gaze=1, losses=None):
    """At the origin. `losses` gives the moment at which each named part is blown off."""
    t, losses = stage.time, losses or {}
    stage.light("Swirl", 1j, t * 14, 4.5, 0.3 * gaze, VIOLET)
    for part, seat in _ZEMBROLT:
        side = math.copysign(1, seat.real)
        angle = {"Halo": t * 8, "Orb": t * 50, "Body": 0, "Eye": 0, "Mask": 0, "Crown": 0}.get(
            part, side * 5 * math.sin(t * 1.4)
        )
        adrift = max(t - losses.get(part, math.inf), 0)
        away = seat / abs(seat) + 0.6 * side if adrift else 0
        gloom = max(shade, 0.7 * ramp(adrift, 0, 1))
        stage.draw(f"Bosses/Boss4_4/{part}", seat + away * adrift * 4, angle - side * adrift * 45, shade=gloom)
    if t < losses.get("Mask", math.inf):
        for index, eye in enumerate([0.88 - 0.86j, 1.12 + 0.12j, 1.06 + 1.12j]):
            for at in eye, -eye.conjugate():
                glare = ramp(gaze * 3, index, index + 1) * (0.8 + 0.2 * math.sin(t * 9))
                stage.light("Glow", at, 0, 0.7, glare, VIOLET)
                stage.light("Flare", at, 0, 0.3, glare)
    for part, seat in _ZEMBROLT:
        if part in losses:
            explosion(stage, losses[part], seat, 1.1, "ExplosionLarge", "Enemies/Race4")


def release(stage, moment, at):
    """Zembrolt's halo bursts off a ship. Returns how much of his hold is left."""
    ring(stage, moment, at, 4, CYAN, 0.7)
    sparks(stage, moment, at, 4.5, VIOLET, 14)
    return 1 - ease(stage.time, moment, moment + 0.25)


def course(path, t):
    """The place on a path at a moment, and the angle at which a ship drawn nose up follows it."""
    return path(t), heading(path(t + 0.05) - path(t - 0.05))
