"""Menus and the hangar. Controls are soft glass; work on the ship is metal."""

from studio.clips import effect
from studio.processors import echo, lowpass, room
from studio.signals import at, decay, fade, glide, layer, pulse, seamless, sine, steady, swell, random

from .elements import (GLASS, arcs, burst, chime, chimes, click, engine, hiss, latch, ring, scrap, servo, shards, thump,
                       whoosh)


@effect(-36)
def ui_hover():
    """The pointer enters a control."""
    return layer(decay(sine(glide(1320, 1480, 0.05)), 0.013, 0.003), 0.08 * click(4000))


@effect(-27)
def ui_click():
    """A button is pressed."""
    return room(layer(0.4 * click(), 0.5 * thump(420, 200, 0.04), 0.6 * chimes((81, 86), 0.028, 0.1)), 0.25, 0.15)


@effect(-27)
def ui_back():
    """Back or cancel."""
    return room(layer(0.3 * click(1600), 0.4 * thump(300, 150, 0.05), 0.6 * chimes((76, 69), 0.05, 0.12)), 0.25, 0.15)


@effect(-27)
def ui_open():
    """A panel or dialog opens."""
    return room(layer(whoosh(500, 3500, 0.22, 0.55), 0.4 * at(0.07, chimes((69, 74, 81), 0.04, 0.18))), 0.45, 0.25)


@effect(-28)
def ui_close():
    """A panel or dialog closes."""
    return room(layer(whoosh(2800, 400, 0.2, 0.25), 0.3 * chimes((81, 74), 0.04, 0.12),
                      0.4 * at(0.14, thump(240, 130, 0.06))), 0.35, 0.2)


@effect(-25)
def ui_denied():
    """Locked, or too dear."""
    buzz = fade(lowpass(pulse(steady(156, 0.1)) + pulse(steady(165, 0.1), 0.3), 1300), 0.004, 0.03)
    return echo(buzz, 0.13, 0.9, 1)


@effect(-29)
def ui_toggle():
    """A switch or tab."""
    return layer(0.5 * click(1800), 0.4 * chime(74, 0.04), at(0.04, layer(0.5 * click(3200), 0.6 * chime(83, 0.07))))


@effect(-36)
def ui_slider_tick():
    """One step of a slider."""
    return layer(0.5 * click(2200), chime(79, 0.035))


@effect(-28)
def item_pick_up():
    """An item is lifted."""
    return layer(0.5 * click(1800), 0.6 * decay(sine(glide(330, 780, 0.1)), 0.04, 0.005), 0.5 * whoosh(900, 2800, 0.13))


@effect(-27)
def item_drop():
    """An item is put down."""
    return layer(thump(300, 110, 0.11), 0.5 * burst(0.06, 400, 1800), 0.25 * at(0.06, latch(480)))


@effect(-22)
def item_fit():
    """An item is fitted to the ship."""
    return room(layer(0.6 * latch(620), 0.35 * servo(300, 520, 0.13), at(0.13, latch(350)),
                      0.3 * at(0.2, chimes((74, 81), 0.05, 0.3))), 0.45, 0.2)


@effect(-20)
def item_build():
    """An item is built from a blueprint."""
    rivets = (at(0.13 * order, latch(pitch)) for order, pitch in enumerate((330, 390, 440, 520)))
    return room(layer(*rivets, 0.35 * at(0.1, fade(arcs(0.55), 0.1, 0.1)),
                      0.55 * at(0.65, chimes((74, 78, 81, 86), 0.06, 0.8))), 0.9, 0.3)


@effect(-22)
def item_take_apart():
    """An item is taken apart."""
    return room(layer(latch(420), 0.5 * servo(520, 170, 0.3), 0.6 * at(0.22, scrap(13, 0.45)),
                      0.3 * at(0.2, decay(hiss(0.35, 1800, 6000), 0.1))), 0.5, 0.2)


@effect(-22)
def buy():
    """Materia is spent."""
    return room(layer(0.5 * latch(800), 0.2 * shards(7, 0.2), 0.7 * at(0.06, chimes((83, 88), 0.08, 0.5))), 0.6, 0.25)


@effect(-19)
def upgrade():
    """A ship system gains a level."""
    return room(layer(0.5 * swell(engine(glide(110, 440, 0.35)), 1), 0.6 * latch(300), at(0.34, thump(170, 60, 0.3)),
                      0.6 * at(0.34, chimes((74, 81, 86, 88, 90), 0.055, 0.8))), 1.2, 0.35)


def _star(pitch):
    return room(layer(0.7 * thump(210, 80, 0.18), 0.3 * burst(0.25, 3500, 9000), chime(pitch, 0.9),
                      0.5 * chime(pitch - 12, 0.6), 0.3 * at(0.05, chime(pitch + 7, 0.7))), 1.1, 0.35)


@effect(-21)
def star():
    """The first star lands."""
    return _star(74)


@effect(-20)
def star_2():
    """The second star lands."""
    return _star(81)


@effect(-19)
def star_3():
    """The third star lands."""
    return layer(_star(86), 0.15 * at(0.1, shards(12, 0.5)))


@effect(-34)
def counter_tick():
    """One step of a number counting up."""
    return layer(chime(88, 0.045), 0.2 * click(3500))


@effect(-22)
def bonus_percent():
    """The bonus percentage appears in the results."""
    return room(layer(0.5 * whoosh(800, 4500, 0.2, 0.7), at(0.08, chimes((76, 81, 85), 0.05, 0.35))), 0.7, 0.3)


@effect(-20)
def bonus():
    """The bonus is paid."""
    return room(layer(chimes((74, 78, 81, 86, 90, 93), 0.045, 0.6), 0.25 * at(0.15, shards(16, 0.5))), 1, 0.35)


@effect(-36)
def typewriter():
    """One typed letter."""
    return layer(0.6 * click(random.uniform(1900, 2900)), ring(random.uniform(900, 1100), 0.035, GLASS))


@effect(-31, loops=True)
def typewriter_loop():
    """Loop: text being typed."""
    keys = (at(0.0625 * order + random.uniform(0.005, 0.02), typewriter()) * random.uniform(0.5, 1)
            for order in range(32))
    return seamless(layer(0.01 * hiss(2.1, 800, 3000), *keys), 0.1)


@effect(-24)
def story_note():
    """A message comes in."""
    return room(layer(0.25 * fade(arcs(0.16, 200), 0.01, 0.05), at(0.1, chimes((74, 81, 79), 0.1, 0.3))), 0.6, 0.3)


@effect(-24)
def mission_select():
    """A mission is chosen on the map."""
    return room(layer(0.4 * click(), 0.5 * thump(220, 110, 0.1),
                      echo(0.7 * chimes((69, 81), 0.05, 0.35), 0.17, 0.3, 2)), 0.9, 0.35)


@effect(-18)
def mission_start():
    """Launch."""
    return room(layer(latch(260), thump(150, 45, 0.5), 0.5 * chimes((62, 69, 74), 0.07, 0.6),
                      0.5 * fade(engine(glide(73, 294, 1.1)), 0.5, 0.5), 0.7 * whoosh(250, 4500, 1.2, 0.55)), 1.1, 0.3)


@effect(-22)
def exit_game():
    """The game powers down, within a second."""
    return layer(0.6 * chimes((81, 74, 69, 62), 0.1, 0.55), 0.5 * fade(engine(glide(220, 45, 0.9), 4), 0.03, 0.6))
