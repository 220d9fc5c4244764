"""Cuts shots together, lays the soundtrack under them and writes the files that the game plays."""

import json
import subprocess
import tempfile
from dataclasses import dataclass, field
from pathlib import Path
from typing import Callable

import numpy as np
from studio import files, loudness
from studio.signals import RATE, samples

from .effects import BLACK
from .motion import ease
from .stage import HEIGHT, WIDTH, Stage

FRAME_RATE = 30

# The colour of each speaker's subtitles.
PILOT, BASE, STATION, ZEMBROLT = (1, 1, 1), (0.55, 0.87, 1), (1, 0.8, 0.45), (0.92, 0.62, 1)

_FFMPEG = ["ffmpeg", "-loglevel", "error", "-y"]
_PICTURE_CODING = (
    "-vf scale=out_color_matrix=bt601 -colorspace smpte170m -pix_fmt yuv420p "
    "-c:v libvpx-vp9 -crf 30 -b:v 1050k -deadline good -cpu-used 5 -threads 1"
).split()


@dataclass
class Shot:
    direct: Callable  # Called with the stage and the seconds since the shot began.
    length: float
    fade_in: float = 0
    fade_out: float = 0


@dataclass
class Music:
    """An excerpt of one of the game's pieces, from `offset` seconds into it."""

    piece: str
    start: float
    end: float
    offset: float = 0
    fade_out: float = 0.8


@dataclass
class Movie:
    name: str
    shots: list
    music: list = field(default_factory=list)
    subtitles: list = field(default_factory=list)  # (start, end, speaker)

    @property
    def length(self):
        return sum(shot.length for shot in self.shots)

    def frame(self, time):
        """The finished stage at a moment, and the moment at which its shot began."""
        start = 0
        for shot in self.shots:
            if time < start + shot.length:
                break
            start += shot.length
        stage = Stage(t := time - start)
        shot.direct(stage, t)
        stage.finish()
        if shot.fade_in:
            stage.wash(BLACK, 1 - ease(t, 0, shot.fade_in))
        if shot.fade_out:
            stage.wash(BLACK, ease(t, shot.length - shot.fade_out, shot.length - 1 / FRAME_RATE))
        return stage, start

    def bake(self):
        path = files.CONTENT / "Movies" / f"{self.name}.webm"
        with tempfile.TemporaryDirectory() as scratch:
            picture, sound = Path(scratch, "picture.webm"), Path(scratch, "sound.ogg")
            files.write(sound, self._soundtrack(self._film(picture)), quality=3)
            joining = ["-i", picture, "-i", sound, "-c", "copy", "-fflags", "+bitexact"]
            subprocess.run([*_FFMPEG, *joining, path], check=True)
        if self.subtitles:
            self._write_subtitles(path.with_suffix(".json"))
        return path

    def _film(self, path):
        """Codes every frame, and returns the sounds that were cued on the way."""
        cues = set()
        raw = f"-f rawvideo -pix_fmt bgr0 -s {WIDTH}x{HEIGHT} -r {FRAME_RATE} -i -".split()
        with subprocess.Popen([*_FFMPEG, *raw, *_PICTURE_CODING, path], stdin=subprocess.PIPE) as coder:
            for index in range(round(self.length * FRAME_RATE)):
                stage, start = self.frame(index / FRAME_RATE)
                coder.stdin.write(stage.image.get_data())
                cues |= {(sound, start + at, volume) for sound, at, volume in stage.cues}
        if coder.returncode:
            raise RuntimeError(f"FFmpeg could not code {self.name}")
        return sorted(cues)

    def _soundtrack(self, cues):
        track = np.zeros((2, samples(self.length)))

        def lay(signal, at):
            room = track[:, samples(at) :][:, : signal.shape[1]]
            room += signal[:, : room.shape[1]]

        for music in self.music:
            piece = files.read(files.CONTENT / "Music" / f"{music.piece}.ogg", 2)
            excerpt = piece[:, samples(music.offset) :][:, : samples(music.end - music.start)]
            lay(0.8 * _faded(excerpt, 0.1, music.fade_out), music.start)
        clips = {name: files.read(files.CONTENT / "Sounds" / f"{name}.ogg", 1) for name in {cue[0] for cue in cues}}
        for name, at, volume in cues:
            lay(0.7 * volume * _faded(clips[name], 0.001, 0.02), at)
        return loudness.level(_faded(track, 0.01, 0.5), -18, loudness.integrated)

    def _write_subtitles(self, path):
        entries = [
            json.dumps({"Index": index, "Start": start, "End": end, "Color": dict(zip("rgba", (*speaker, 1)))})
            for index, (start, end, speaker) in enumerate(self.subtitles, 1)
        ]
        path.write_text("[\n  " + ",\n  ".join(entries) + "\n]\n")


def _faded(signal, rise, fall):
    time = np.arange(signal.shape[1]) / RATE
    return signal * np.clip(np.minimum(time / rise, time[::-1] / fall), 0, 1)
