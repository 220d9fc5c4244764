"""A few bars each, played as effects."""

from studio.clips import effect

from . import drums, instruments
from .song import Song


@effect(-14)
def victory():
    """Mission won: the theme's opening turns to the major."""
    song = Song(150, steps_per_bar=8, hall=2.2)
    brass = song.channel(instruments.brass, 0, reverb=0.5)
    strings = song.channel(instruments.strings, -3, reverb=0.6)
    bell = song.channel(instruments.bell, -8, reverb=0.6)
    bass = song.channel(instruments.deep_bass, -6)
    drum = song.channel(drums.war_drum, -4, reverb=0.4)
    crash = song.channel(drums.crash, -10)

    fanfare = song.section(2, "Bb C")
    fanfare.tune(brass, "D4:2 D4:1 D4 Bb4:4 | G4:3 A4:1 C5:2 E5")
    fanfare.chords(strings, "F3")
    fanfare.bass(bass, "0-------")
    fanfare.beat(drum, "X.ooX... X...xxxx")

    arrival = song.section(2, "D")
    arrival.tune(brass, "D5:8 | .")
    arrival.chords(brass, "A3", "x-----------....", level=-3)
    arrival.chords(strings, "F#4", "X---------------", rise=-10, level=-8)
    arrival.bass(bass, "0-----------....")
    arrival.arpeggio(bell, "D5", "012345..........")
    arrival.accent(drum)
    arrival.accent(crash)
    return song.mix().mean(axis=0)


@effect(-16)
def defeat():
    """Mission lost: the theme's opening sinks."""
    song = Song(96, steps_per_bar=8, hall=2.6)
    horn = song.channel(instruments.horn, 0, reverb=0.6)
    strings = song.channel(instruments.strings, -3, reverb=0.7)
    bass = song.channel(instruments.deep_bass, -5)
    boom = song.channel(drums.boom, -4, reverb=0.4)

    lament = song.section(3, "Gm Eb Dm")
    lament.tune(horn, "D4:2 A4:3 G4 | G4:4 Eb4 | D4:8", rise=-4)
    lament.chords(strings, "D3")
    lament.bass(bass, "0-------")
    lament.beat(boom, "X....... ........ x.......")
    return song.mix().mean(axis=0)


@effect(-18)
def startup():
    """The game starts: the theme's first four notes."""
    song = Song(140, hall=2.6)
    bell = song.channel(instruments.bell, 0, reverb=0.6, delay=0.2)
    pad = song.channel(instruments.warm_pad, -4, reverb=0.6)
    boom = song.channel(drums.boom, -4)

    signature = song.section(1, "Dsus")
    signature.tune(bell, "D5:3 A5 G5:1 A5:9")
    signature.chords(pad, "D3")
    signature.accent(boom)
    return song.mix().mean(axis=0)
