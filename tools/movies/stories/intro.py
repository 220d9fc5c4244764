"""The courier tears through the dark and leaves the game's name in its wake."""

import cairo
from film import cast, sprites
from film import effects as fx
from film.motion import ease, ease_out, mix, pulse, ramp
from film.movie import Movie, Shot

STRIKE = 1.0
# The film opens this far into the courier's run, so that the name strikes within a second of the game starting.
LEAD_IN = 0.6


def _gleam(stage, x):
    """A slanted band of light that shows only on the logo."""
    band = cairo.LinearGradient(x - 1.6, -0.7, x + 1.6, 0.7)
    for place, alpha in (0, 0), (0.5, 0.7), (1, 0):
        band.add_color_stop_rgba(place, 0.8, 0.95, 1, alpha)
    stage.pen.set_source(band)
    stage.pen.mask(sprites.pattern("Title/Logo", 1))


def title(stage, t):
    strike = STRIKE - LEAD_IN  # the same moment in the film's own time, which the sounds and the effects keep
    stage.cue("SuperRam", 0)
    stage.cue("FieldPulse", strike)
    stage.cue("Startup", strike, 1.6)
    t += LEAD_IN
    stage.camera(zoom=mix(1.25, 0.97, ease_out(t, 0.5, 2)) + 0.015 * t, shake=0.4 * pulse(t, STRIKE))
    fx.sky(stage, "Belt", 40 * ease_out(t, 0, 2.2) + t, [("Planet", 3 + 15j, 1.1)])
    fx.streaks(stage, 70, 0.7 * (1 - ramp(t, STRIKE, 1.8)))

    ship = 1j * (-12 + 6 * t + 7 * t**4)
    stage.light("TrailTapered", ship - 21j, 90, 1, 1 - ramp(t, 1.2, 2), fx.CYAN, (7, 3))
    cast.courier(stage, ship, thrust=1 + 2 * ramp(t, 0.3, 1), scale=2)

    fx.ring(stage, strike, 0j, 22, fx.CYAN, 1.3, squash=0.4)
    fx.sparks(stage, strike, 0j, 17, fx.AMBER, 70, 2.2)
    shown = ease_out(t, STRIKE, STRIKE + 0.6)
    stage.light("Glow", 0j, 0, 5, 0.35 * shown, fx.CYAN, (2.4, 0.9))
    stage.draw("Title/Logo", alpha=shown, stretch=(mix(0.3, 1, shown), mix(1.8, 1, shown)))
    _gleam(stage, mix(-14, 14, ease(t, 1.7, 3)))
    stage.light("Flare", 0j, 0, 4, pulse(t, STRIKE, decay=6), stretch=(3, 1))
    stage.light("Flare", 8.6 + 1.2j, t * 40, 1.1, ease(t, 2.5, 2.7) - ease(t, 2.7, 3.4))


MOVIE = Movie("Intro", [Shot(title, 4, 0.25, 0.5)])
