"""The game's movies, one to a file."""

from . import ambush, homecoming, intro, voice

MOVIES = {story.MOVIE.name: story.MOVIE for story in (intro, ambush, voice, homecoming)}
