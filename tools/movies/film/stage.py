"""One frame of one shot: a camera, and sprites placed before it."""

import math
from contextlib import contextmanager

import cairo

from . import sprites
from .motion import sway

WIDTH, HEIGHT = 720, 1280

# The camera's axis is above the middle, which leaves the bottom of the picture to the subtitles.
_AXIS = 560
_PIXELS_PER_UNIT = WIDTH / 21.6


class Stage:
    """Keeps nothing from frame to frame, so any moment can be drawn on its own."""

    def __init__(self, time):
        self.time = time
        self.cues = set()
        self.image = cairo.ImageSurface(cairo.FORMAT_RGB24, WIDTH, HEIGHT)
        self.pen = cairo.Context(self.image)
        self.camera()

    def cue(self, sound, at, volume=1):
        """Asks for one of the game's sounds `at` seconds into the shot. Asking in every frame plays it once."""
        self.cues.add((sound, at, volume))

    def camera(self, at=0j, zoom=1, roll=0, shake=0):
        self._view = at + sway(self.time * 47) * shake / zoom, zoom, roll
        self._look(1)

    def _look(self, nearness):
        at, zoom, roll = self._view
        size = _PIXELS_PER_UNIT * zoom**nearness
        self.pen.set_matrix(cairo.Matrix(size, 0, 0, -size, WIDTH / 2, _AXIS))
        self.pen.rotate(math.radians(-roll))
        self.pen.translate(-at.real * nearness, -at.imag * nearness)

    @contextmanager
    def layer(self, nearness):
        """Parallax: 0 is infinitely far, 1 is where the action is, and more is in front of it."""
        self.pen.save()
        self._look(nearness)
        yield
        self.pen.restore()

    @contextmanager
    def place(self, at=0j, angle=0, scale=1, stretch=(1, 1)):
        self.pen.save()
        self.pen.translate(at.real, at.imag)
        self.pen.rotate(math.radians(angle))
        self.pen.scale(*(max(scale * axis, 0.001) for axis in stretch))
        yield
        self.pen.restore()

    def _resolution(self, name):
        if name.startswith(("Sky/", "Effects/")):
            return 0.5 if "Nebula" in name or "Clouds" in name else 1
        needed = math.hypot(*self.pen.user_to_device_distance(0, 1)) / sprites.PIXELS_PER_UNIT
        sharpest = 4 if name.startswith("Ship/") else 2
        return min(2 ** max(math.ceil(math.log2(needed) - 0.2), -1), sharpest)

    def draw(self, name, at=0j, angle=0, scale=1, alpha=1, tint=None, stretch=(1, 1), shade=0):
        """`shade` sinks the sprite into darkness without letting the sky show through."""
        if alpha < 0.004:
            return
        with self.place(at, angle, scale, stretch):
            source = sprites.pattern(name, self._resolution(name), tint)
            self.pen.set_source(source)
            self.pen.paint_with_alpha(min(alpha, 1))
            if shade > 0:
                self.pen.set_source_rgba(0.01, 0.01, 0.04, shade * alpha)
                self.pen.mask(source)

    def light(self, effect, *placement, **look):
        """Draws one of the effect sprites so that it only brightens."""
        self.pen.set_operator(cairo.OPERATOR_ADD)
        self.draw(f"Effects/{effect}", *placement, **look)
        self.pen.set_operator(cairo.OPERATOR_OVER)

    def tile(self, name, at=0j, scale=1, alpha=1):
        with self.place(at, scale=scale):
            source = sprites.pattern(name, self._resolution(name))
            source.set_extend(cairo.EXTEND_REPEAT)
            self.pen.set_source(source)
            self.pen.paint_with_alpha(alpha)

    def wash(self, colour, alpha):
        """Covers the whole picture, for flashes and fades."""
        if alpha > 0.004:
            self.pen.set_source_rgba(*colour, min(alpha, 1))
            self.pen.paint()

    def finish(self):
        """Lets the highlights bleed as through a lens, and darkens the top edge and the subtitles' ground."""
        self.pen.identity_matrix()
        self._bloom()
        dusk = cairo.LinearGradient(0, 0, 0, HEIGHT)
        for place, alpha in (0, 0.35), (0.12, 0), (0.68, 0), (0.82, 0.72), (1, 0.92):
            dusk.add_color_stop_rgba(place, 0, 0.005, 0.02, alpha)
        self.pen.set_source(dusk)
        self.pen.paint()

    def _bloom(self):
        glow = self.image
        for step in range(4):
            smaller = cairo.ImageSurface(cairo.FORMAT_RGB24, glow.get_width() // 2, glow.get_height() // 2)
            pen = cairo.Context(smaller)
            _paint_scaled(pen, glow, 0.5)
            if step == 1:
                pen.set_operator(cairo.OPERATOR_MULTIPLY)
                pen.paint()
            glow = smaller
        self.pen.set_operator(cairo.OPERATOR_ADD)
        _paint_scaled(self.pen, glow, 16, alpha=0.45)
        self.pen.identity_matrix()
        self.pen.set_operator(cairo.OPERATOR_OVER)


def _paint_scaled(pen, image, scale, alpha=1):
    pen.scale(scale, scale)
    pen.set_source_surface(image)
    pen.get_source().set_filter(cairo.FILTER_BILINEAR)
    pen.get_source().set_extend(cairo.EXTEND_PAD)
    pen.paint_with_alpha(alpha)
