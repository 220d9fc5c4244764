"""The game's sprites, rendered as sharply as each shot needs."""

import io
import subprocess
from functools import cache
from xml.etree import ElementTree

import cairo
import numpy as np
from studio.files import CONTENT

PIXELS_PER_UNIT = 50


def _path(name):
    return CONTENT / "Sprites" / f"{name}.svg"


@cache
def _pivot(name):
    return [float(part) for part in ElementTree.parse(_path(name)).getroot().get("data-pivot", "0.5 0.5").split()]


@cache
def _render(name, resolution):
    png = subprocess.check_output(["rsvg-convert", "--zoom", str(resolution), _path(name)])
    return cairo.ImageSurface.create_from_png(io.BytesIO(png))


@cache
def _tinted(name, resolution, tint):
    image = _render(name, resolution)
    pixels = np.frombuffer(image.get_data(), np.uint8).reshape(-1, 4) * (*reversed(tint), 1)
    return cairo.ImageSurface.create_for_data(
        pixels.astype(np.uint8), cairo.FORMAT_ARGB32, image.get_width(), image.get_height()
    )


def pattern(name, resolution, tint=None):
    """The sprite as a source in world units, its pivot at the origin."""
    image = _tinted(name, resolution, tint) if tint else _render(name, resolution)
    x, y = _pivot(name)
    density = PIXELS_PER_UNIT * resolution
    source = cairo.SurfacePattern(image)
    source.set_filter(cairo.FILTER_BILINEAR)
    source.set_matrix(cairo.Matrix(density, 0, 0, -density, x * image.get_width(), (1 - y) * image.get_height()))
    return source
