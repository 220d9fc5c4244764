from studio.clips import track

from . import drums, instruments, theme
from .song import Song

HORIZON = ("F5:6 D5:2 F5:4 G5 | E5:8 C5 | C5:6 A4:2 C5:4 E5 | F5:8 D5 | "
           "G5:6 F5:2 D5:4 Bb4 | D5:6 F5:2 Bb5:8 | A5:8 E5:4 D5 | C#5:8 E5")
HORIZON_CHORDS = "Bb C Am Dm Gm Bb Asus A"


@track(-19)
def menu():
    """Main menu: the theme, broad, for horns, strings and harp. D minor, 92 bpm."""
    song = Song(92, hall=3.4, presence=4)
    horn = song.channel(instruments.horn, 0, pan=-0.1, reverb=0.6, delay=0.1)
    violins = song.channel(instruments.strings, -2, pan=0.15, reverb=0.7)
    bell = song.channel(instruments.bell, -5, spread=0.4, reverb=0.8, delay=0.4)
    pad = song.channel(instruments.warm_pad, -6.5, reverb=0.6, low_cut=130)
    choir = song.channel(instruments.choir, -6, reverb=0.9)
    harp = song.channel(instruments.harp, -7, pan=-0.35, spread=0.3, reverb=0.5, delay=0.25)
    cellos = song.channel(instruments.short_strings, -7, pan=0.3, reverb=0.3)
    bass = song.channel(instruments.deep_bass, -5)
    drum = song.channel(drums.war_drum, -5, spread=0.25, reverb=0.5)
    snare = song.channel(drums.snare, -13, pan=0.2, reverb=0.6)
    shaker = song.channel(drums.shaker, -19, pan=-0.4, reverb=0.3)
    crash = song.channel(drums.crash, -12, reverb=0.4)
    riser = song.channel(drums.riser, -15, reverb=0.6)

    dawn = song.section(4, "Dm Bbmaj7 Gm7 Asus")
    dawn.chords(pad, "F3")
    dawn.bass(bass, "0---------------", level=-4)
    dawn.arpeggio(harp, "D4", "0.1.2.3.4.3.2.1.")
    dawn.tune(bell, "D5:6 A5 G5:2 A5 | F5:16 | D5:6 A5 G5:2 F5 | E5:16")
    dawn.build_up(riser, 1, level=-4)

    call = song.section(8, theme.CALL_CHORDS)
    call.tune(horn, theme.CALL, level=-1)
    call.chords(pad, "F3")
    call.bass(bass, "0-----------0---")
    call.arpeggio(harp, "D4", "0.2.3.4.5.4.3.2.")
    call.beat(drum, "x.........o.o...", "x.o.x.oxX.xx", level=-2)

    horizon = song.section(8, HORIZON_CHORDS)
    horizon.tune(violins, HORIZON, rise=3, level=1)
    horizon.chords(pad, "F3")
    horizon.bass(cellos, "0.00 2.0. 3.00 2.0.", "F2", rise=6)
    horizon.bass(bass, "0-----0-----0---")
    horizon.beat(drum, "X.....x.....x.o.", "h.hhm.mml.llXxXx")
    horizon.beat(shaker, "xoXo")
    horizon.fill(snare, "o.ooo.ooo.ooo.oo xoxoxoxoxxxxXXXX")
    horizon.build_up(riser)

    answer = song.section(8, theme.ANSWER_CHORDS)
    answer.accent(crash)
    answer.tune(horn, theme.ANSWER, level=2)
    answer.tune(violins, theme.DESCANT)
    answer.chords(choir, "A3")
    answer.chords(pad, "D3")
    answer.bass(cellos, "0.00 2.0. 3.00 2.3.", "F2")
    answer.bass(bass, "0-----0-----2---", level=1)
    answer.beat(drum, "X..o..X.o...X.xo", "X.......", level=1)
    answer.beat(snare, "....X..o.oo.X.oo", "X...........")
    answer.beat(shaker, "xoXo")

    stars = song.section(8, "Bbmaj7 F Gm7 Dm Bbmaj7 F Gm Asus")
    stars.accent(crash, level=-6)
    stars.tune(bell, "D5:6 A5 G5:2 A5 | C6:8 A5 | Bb5:6 G5 F5:2 G5 | A5:16 | "
                     "D5:6 A5 G5:2 A5 | F5:8 C5 | D5:6 G5 F5:2 D5 | E5:16", level=1)
    stars.chords(choir, "A3", level=-1)
    stars.arpeggio(harp, "A3", "0123 4... 5... 3...")
    stars.bass(bass, "0---------------", level=-4)
    return song.loop()
