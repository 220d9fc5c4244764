"""Reads the score's text. Time is counted in steps, which are sixteenth notes.

Tune:     "D4:6 A4:6 G4:2 A4 | .:8 F4"  pitch:steps; a length holds until changed, "." rests, "|" ends a bar.
Chords:   "Dm Bb Fmaj7 Asus"            one to a bar, repeated to fill the section.
Pattern:  "0-.2 x..o"                   one mark to a step; "-" holds, "." rests, spaces are for the eye.
"""

import re
from dataclasses import dataclass

_LETTERS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
_ACCIDENTALS = {"": 0, "#": 1, "b": -1}
_QUALITIES = {
    "": (0, 4, 7), "m": (0, 3, 7), "sus": (0, 5, 7), "dim": (0, 3, 6), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10),
    "maj7": (0, 4, 7, 11), "m9": (0, 3, 7, 10, 14), "add9": (0, 4, 7, 14),
}


def _split(name):
    letter, accidental, rest = re.fullmatch(r"([A-G])([#b]?)(.*)", name).groups()
    return _LETTERS[letter] + _ACCIDENTALS[accidental], rest


def pitch(name):
    note, octave = _split(name)
    return note + 12 * (int(octave) + 1)


@dataclass
class Chord:
    root: int
    intervals: tuple

    def from_root(self, index, lowest):
        """Root, third, fifth, octave and so on, from the first root at or above `lowest`."""
        octave, tone = divmod(index, 3)
        return lowest + (self.root - lowest) % 12 + self.intervals[tone] + 12 * octave

    def voicing(self, lowest):
        """The inversion within the octave above `lowest`, so that voices move little between chords.
        Sevenths and ninths leave the root to the bass, or they would be clusters."""
        intervals = self.intervals[1:] if len(self.intervals) > 3 else self.intervals
        return sorted(lowest + (self.root + interval - lowest) % 12 for interval in intervals)

    def from_voicing(self, index, lowest):
        voicing = self.voicing(lowest)
        octave, tone = divmod(index, len(voicing))
        return voicing[tone] + 12 * octave


def chords(text):
    return [Chord(root, _QUALITIES[quality]) for root, quality in map(_split, text.split())]


def tune(text, steps_per_bar):
    """Yields (step, length, pitch)."""
    step, length = 0, 4
    for number, bar in enumerate(text.split("|"), 1):
        for word in bar.split():
            name, _, written = word.partition(":")
            length = int(written or length)
            if name != ".":
                yield step, length, pitch(name)
            step += length
        if step != number * steps_per_bar:
            raise ValueError(f"Bar {number} is not {steps_per_bar} steps long: {bar}")


def pattern(text, steps_per_bar, bars, fill=""):
    """Yields (step, length, mark) for a pattern repeated over `bars`; `fill` replaces the last steps."""
    marks, ending, total = text.replace(" ", ""), fill.replace(" ", ""), bars * steps_per_bar
    if len(marks) % steps_per_bar and steps_per_bar % len(marks):
        raise ValueError(f"The pattern does not fit bars of {steps_per_bar} steps: {text}")
    for note in re.finditer(r"[^.-]-*", (marks * total)[: total - len(ending)] + ending):
        yield note.start(), len(note.group()), note.group()[0]
