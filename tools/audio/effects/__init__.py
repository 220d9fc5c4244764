"""The sound effects. What is heard many times a second is short, dark and quiet; what is rare may be loud."""

from . import player_weapons, enemy_weapons, impacts, pickups, ship, interface  # noqa: F401
