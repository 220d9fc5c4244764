"""The score. All of it is written in D; each song transposes itself to its own key."""

from . import menu, lobby, belt, bloom, foundry, hollow, boss1, boss2, stingers  # noqa: F401
