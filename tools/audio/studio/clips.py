"""The register of everything that is baked. A decorated function `hit_hull` becomes HitHull.ogg."""

from dataclasses import dataclass
from typing import Callable

import numpy as np

from . import files, loudness
from .processors import highpass, lowpass
from .signals import fade, gain, reseed

CLIPS = []


@dataclass
class Clip:
    name: str
    use: str
    render: Callable
    target: float
    loops: bool

    def bake(self):
        reseed(self.name)
        signal = loudness.level(self.finish(self.render()), self.target, self.meter)
        files.write(self.path, signal, self.quality)

    def finish(self, signal):
        return signal

    @property
    def path(self):
        return files.CONTENT / self.folder / f"{self.name}.ogg"


class Effect(Clip):
    folder, channels, quality = "Sounds", 1, 5
    meter = staticmethod(loudness.loudest_moment)

    def finish(self, signal):
        """Takes off rumble and the sharpest highs, and cuts a one-shot where its tail has died."""
        if self.loops:
            # Filtering two turns and keeping the second leaves no step at the join.
            return self._soften(np.tile(signal, 2))[len(signal) :]
        signal = self._soften(signal)
        end = np.flatnonzero(np.abs(signal) > np.abs(signal).max() * gain(-48))[-1]
        return fade(signal[:end], 0.0004, 0.012)

    @staticmethod
    def _soften(signal):
        return lowpass(highpass(signal, 32), 11000)


class Track(Clip):
    folder, channels, quality = "Music", 2, 3.5
    meter = staticmethod(loudness.integrated)


def _name(function):
    return function.__name__.title().replace("_", "")


def effect(target, loops=False, takes=1):
    """Registers a sound at `target` LUFS. Further takes (Name2, Name3) differ in their randomness."""

    def register(function):
        for take in range(1, takes + 1):
            name = _name(function) + (str(take) if take > 1 else "")
            CLIPS.append(Effect(name, function.__doc__, function, target, loops))
        return function

    return register


def track(target):
    """Registers a piece of music at `target` LUFS."""

    def register(function):
        CLIPS.append(Track(_name(function), function.__doc__.splitlines()[0], function, target, True))
        return function

    return register


def select(names):
    """The clips with these names or in these folders; all of them when no name is given."""
    unknown = set(names) - {word for clip in CLIPS for word in (clip.name, clip.folder)}
    if unknown:
        raise SystemExit(f"No such clip: {', '.join(sorted(unknown))}")
    return [clip for clip in CLIPS if not names or clip.name in names or clip.folder in names]
