"""The sequencer and the mixing desk."""

from dataclasses import dataclass, field
from typing import Callable

import numpy as np

from studio import loudness
from studio.processors import highpass, pan, ping_pong, reverb, sweep
from studio.signals import RATE, gain, hertz, layer, random, samples

from . import notation

_TAIL = 6
_TAKES = 3

# What a mark in a drum pattern means: (strength, tuning).
_STROKES = {"X": (1, 1), "x": (0.7, 1), "o": (0.35, 1), "h": (0.85, 1.5), "m": (0.9, 1.19), "l": (1, 0.89)}


@dataclass
class Channel:
    """One instrument on the desk. `level` is its measured loudness against the lead's, in decibels."""

    instrument: Callable
    level: float
    pan: float = 0
    spread: float = 0
    reverb: float = 0
    delay: float = 0
    duck: float = 0
    low_cut: float = 30
    phrases: list = field(default_factory=list)
    takes: dict = field(default_factory=dict)

    def play(self, *note):
        """One of a few takes of the note, so that repeats are neither identical nor slow to bake."""
        key = (note, random.randint(_TAKES))
        if key not in self.takes:
            self.takes[key] = self.instrument(*note)
        return pan(self.takes[key], self.pan + random.uniform(-self.spread, self.spread))


class Section:
    """Some bars over one chord progression. Every part takes `level` in decibels, `opening` (a filter's first
    and last cutoff) and `rise` (decibels gained on the way to `level`)."""

    def __init__(self, song, start, bars, chords):
        self._song, self._start, self._bars, self._chords = song, start, bars, notation.chords(chords)

    def tune(self, channel, text, octave=0, **shaping):
        notes = [self._note(step, length, pitch + 12 * octave)
                 for step, length, pitch in notation.tune(text, self._song.steps_per_bar)]
        self._record(channel, notes, **shaping)

    def chords(self, channel, lowest, rhythm=None, **shaping):
        rhythm = rhythm or "X".ljust(self._song.steps_per_bar, "-")
        notes = [self._note(step, length, pitch, _STROKES[mark][0])
                 for step, length, mark in self._pattern(rhythm)
                 for pitch in self._chord(step).voicing(notation.pitch(lowest))]
        self._record(channel, notes, **shaping)

    def arpeggio(self, channel, lowest, figure, **shaping):
        """Digits count up through the chord's notes from `lowest`."""
        self._figure(notation.Chord.from_voicing, channel, lowest, figure, **shaping)

    def bass(self, channel, figure, lowest="A1", **shaping):
        """Digits count up from the chord's root: 0 root, 1 third, 2 fifth, 3 octave."""
        self._figure(notation.Chord.from_root, channel, lowest, figure, **shaping)

    def beat(self, channel, rhythm, fill="", **shaping):
        notes = [(step, _STROKES[mark][0], (_STROKES[mark][1],)) for step, _, mark in self._pattern(rhythm, fill)]
        self._record(channel, notes, **shaping)
        if channel is self._song.ducker:
            self._song.ducks += [self._start + self._time(step) for step, _, _ in notes]

    def accent(self, channel, **shaping):
        """One stroke at the start."""
        self._record(channel, [(0, 1, (1,))], **shaping)

    def fill(self, channel, rhythm, **shaping):
        """Strokes that lead into the next section."""
        self.beat(channel, ".", rhythm, **shaping)

    def build_up(self, channel, bars=2, **shaping):
        steps = self._song.steps_per_bar
        self._record(channel, [((self._bars - bars) * steps, 1, (bars * steps * self._song.step,))], **shaping)

    def _figure(self, pick, channel, lowest, figure, fill="", **shaping):
        notes = [self._note(step, length, pick(self._chord(step), int(mark), notation.pitch(lowest)),
                            0.8 if step % 2 else 1)
                 for step, length, mark in self._pattern(figure, fill)]
        self._record(channel, notes, **shaping)

    def _pattern(self, text, fill=""):
        return notation.pattern(text, self._song.steps_per_bar, self._bars, fill)

    def _chord(self, step):
        return self._chords[step // self._song.steps_per_bar % len(self._chords)]

    def _note(self, step, length, pitch, strength=1):
        return step, strength, (hertz(pitch + self._song.transpose), length * self._song.step)

    def _time(self, step):
        return samples((step + self._song.swing * (step % 2)) * self._song.step)

    def _record(self, channel, notes, level=0, opening=None, rise=0):
        length = self._time(self._bars * self._song.steps_per_bar)
        phrase = np.zeros((2, length + samples(_TAIL)), np.float32)
        end = 0
        for step, strength, note in notes:
            sound, start = channel.play(*note), self._time(step)
            phrase[:, start : start + sound.shape[1]] += sound * strength * random.uniform(0.88, 1)
            end = max(end, start + sound.shape[1])
        progress = np.minimum(np.arange(end) / length, 1)
        phrase = phrase[:, :end] * gain(level - rise * (1 - progress))
        if opening:
            phrase = sweep(phrase, opening[0] * (opening[1] / opening[0]) ** progress, 1.1)
        channel.phrases.append((self._start, phrase.astype(np.float32)))


class Song:
    def __init__(self, tempo, transpose=0, steps_per_bar=16, swing=0, hall=2.4, presence=1):
        """`hall` is the reverb's length in seconds; `presence` lifts the treble, in decibels."""
        self.step, self.transpose, self.steps_per_bar, self.swing = 15 / tempo, transpose, steps_per_bar, swing
        self.ducker, self.ducks = None, []
        self._hall, self._presence = hall, presence
        self._channels, self._length = [], 0

    def channel(self, instrument, level, **desk):
        self._channels.append(Channel(instrument, level, **desk))
        return self._channels[-1]

    def kick(self, instrument, level, **desk):
        """The drum that channels with `duck` make room for."""
        self.ducker = self.channel(instrument, level, **desk)
        return self.ducker

    def section(self, bars, chords):
        section = Section(self, self._length, bars, chords)
        self._length += samples(bars * self.steps_per_bar * self.step)
        return section

    def mix(self):
        """The song in stereo, ringing out past its last bar."""
        dry, to_hall, to_delay = np.zeros((3, 2, self._length + samples(_TAIL)), np.float32)
        dip = self._dip(dry.shape[1])
        for channel in self._channels:
            stem = self._stem(channel, dry.shape) * (1 - channel.duck * dip)
            dry += stem
            to_hall += channel.reverb * stem
            to_delay += channel.delay * stem
        repeats = ping_pong(to_delay, 3 * self.step)
        mix = layer(dry, repeats, reverb(layer(to_hall, 0.4 * repeats), self._hall))
        return mix + (gain(self._presence) - 1) * highpass(mix, 2500, 1)

    def loop(self):
        """The song with what rings past its end laid over its start."""
        mix = self.mix()
        return layer(mix[:, : self._length], mix[:, self._length :])

    @staticmethod
    def _stem(channel, shape):
        stem = np.zeros(shape, np.float32)
        for start, phrase in channel.phrases:
            stem[:, start : start + phrase.shape[1]] += phrase
        # An inaudible ripple keeps the filters out of denormal numbers, which are slow, in the rests.
        stem = highpass(stem + 1e-9 * (np.arange(shape[1]) % 2), channel.low_cut)
        return (stem * gain(channel.level - 24 - loudness.integrated(stem))).astype(np.float32)

    def _dip(self, length):
        curve = np.interp(np.arange(samples(0.22)) / RATE, [0, 0.008, 0.05, 0.22], [0, 1, 0.8, 0])
        dip = np.zeros(length, np.float32)
        for start in self.ducks:
            span = dip[start : start + len(curve)]
            np.maximum(span, curve, out=span)
        return dip
