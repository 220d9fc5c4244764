"""Reads and writes the game's Ogg Vorbis files through FFmpeg."""

import subprocess
from pathlib import Path

import numpy as np

from .signals import RATE

CONTENT = Path(__file__).resolve().parents[3] / "content"

_FFMPEG = ["ffmpeg", "-loglevel", "error", "-y"]


def _raw(channels):
    return ["-f", "f32le", "-ar", str(RATE), "-ac", str(channels)]


def write(path, signal, quality):
    channels = np.atleast_2d(signal)
    path.parent.mkdir(parents=True, exist_ok=True)
    repeatable = ["-fflags", "+bitexact", "-flags:a", "+bitexact"]
    coding = ["-c:a", "libvorbis", "-q:a", str(quality)]
    command = [*_FFMPEG, *_raw(len(channels)), "-i", "-", *coding, *repeatable, str(path)]
    subprocess.run(command, input=channels.T.astype("<f4").tobytes(), check=True)


def read(path, channels):
    command = [*_FFMPEG, "-i", str(path), *_raw(channels), "-"]
    data = subprocess.run(command, stdout=subprocess.PIPE, check=True).stdout
    return np.frombuffer(data, "<f4").reshape(-1, channels).T.astype(float)
