from studio.clips import track

from . import drums, instruments
from .song import Song

# Zembrolt's tune is the theme upside down: a falling fifth, and the turn from above.
MIRROR = ("A5:6 D5 E5:2 D5 | F5:8 Bb5:4 F5 | A5:6 D5 E5:2 F5 | C#5:12 F#5:4 | "
          "A5:6 D5 E5:2 D5 | Bb4:8 D5:4 G5 | F5:6 Db5 C5:2 Db5 | C#5:8 E5")
MIRROR_CHORDS = "Dm Bbm Dm F#m Dm Gm Bbm A"
THEME_ASTRAY = ("D4:6 A4 G4:2 A4 | F4:8 Db4:4 F4 | C5:6 Ab4 G4:2 F4 | G4:12 Eb4:4 | "
                "D4:6 A4 G4:2 A4 | D5:8 C5:4 Bb4 | Db5:6 F5 Eb5:2 Db5 | E5:14 .:2")
THEME_CHORDS = "Dm Bbm Fm Cm Dm Gm Bbm A"


@track(-19)
def hollow():
    """Level, the Hollow: glass, choir and the theme in a mirror, in half time. B minor, 136 bpm."""
    song = Song(136, transpose=-3, hall=4.5, presence=2)
    bell = song.channel(instruments.bell, -2, spread=0.3, reverb=0.7, delay=0.35)
    ghost = song.channel(instruments.ghost_lead, -1, pan=0.1, reverb=0.6, delay=0.3)
    violins = song.channel(instruments.strings, -1, pan=-0.1, reverb=0.6)
    choir = song.channel(instruments.choir, -5, reverb=0.8, duck=0.2)
    glass = song.channel(instruments.glass_pad, -7, reverb=0.8)
    splinters = song.channel(instruments.metal_pluck, -9, spread=0.9, reverb=0.5, delay=0.5)
    bass = song.channel(instruments.growling_bass, -2.5, duck=0.5)
    kick = song.kick(drums.kick, -4)
    clap = song.channel(drums.clap, -7, reverb=1.1)
    rim = song.channel(drums.rim, -15, spread=0.8, reverb=0.4, delay=0.5)
    hat = song.channel(drums.hat, -16, spread=0.5)
    toms = song.channel(drums.war_drum, -6, spread=0.4, reverb=0.5)
    boom = song.channel(drums.boom, -4, reverb=0.5)
    riser = song.channel(drums.riser, -12, reverb=0.8)

    def stalk(section):
        section.bass(bass, "0---------0-----", "C2")
        section.beat(kick, "X.........x..... X.....x...x.....")
        section.beat(clap, "........X.......")
        section.beat(hat, "x.o.x.oox.o.x.o. x.o.x.o.xooox.xx")
        section.fill(toms, "m..l..l.")

    def chase(section):
        section.accent(boom)
        section.chords(choir, "C4")
        section.arpeggio(splinters, "F4", "0241 3524 0241 3531")
        section.bass(bass, "0--0--0---0-3-0-", "C2", level=1)
        section.beat(kick, "X.....x...X..... X..x..x...X...x.")
        section.beat(clap, "....X.......X...", "X..xX.XX")
        section.beat(hat, "Xoxo xoXx")
        section.fill(toms, "h.hm.ml.l.ll")

    void = song.section(4, "Dm Bbm")
    void.accent(boom)
    void.chords(glass, "A3", level=2)
    void.arpeggio(splinters, "F4", "3..1..2..0..4...", level=2)
    void.beat(kick, "x..o............")
    void.build_up(riser)

    mirror = song.section(8, MIRROR_CHORDS)
    stalk(mirror)
    mirror.tune(bell, MIRROR)
    mirror.chords(glass, "A3")

    courtesy = song.section(8, MIRROR_CHORDS)
    stalk(courtesy)
    courtesy.tune(ghost, MIRROR)
    courtesy.chords(choir, "C4", rise=5)
    courtesy.arpeggio(splinters, "F4", "0.2. 4.1. 3.5. 2.4.")
    courtesy.beat(rim, "...x.......o..x.")
    courtesy.build_up(riser)

    astray = song.section(8, THEME_CHORDS)
    chase(astray)
    astray.tune(violins, THEME_ASTRAY, 1)

    abyss = song.section(8, "Gm Ebm Gm Bm Gm Ebm Bbm A")
    abyss.accent(boom)
    abyss.chords(glass, "A3", level=2)
    abyss.tune(bell, "D6:6 G5:10 | Gb5:8 Bb5 | D6:6 G5:10 | F#5:8 B5 | Bb5:6 D5:10 | Eb5:8 Gb5 | F5:8 Db5 | E5:16")
    abyss.bass(bass, "0---------------", "C2", opening=(120, 1500), level=-2, rise=6)
    abyss.beat(kick, "x..o............")
    abyss.beat(rim, "......x.......o.")
    abyss.fill(toms, "o.o.o.o.x.x.x.x. m.m.m.m.hhmmllll")
    abyss.build_up(riser, 4)

    pursuit = song.section(8, MIRROR_CHORDS)
    chase(pursuit)
    pursuit.tune(ghost, MIRROR)
    pursuit.tune(violins, MIRROR, -1, level=-3)

    defiance = song.section(8, THEME_CHORDS)
    chase(defiance)
    defiance.tune(violins, THEME_ASTRAY, 1, level=1)
    defiance.tune(ghost, THEME_ASTRAY, level=-2)
    defiance.arpeggio(bell, "D5", "2.....1.....0...", level=-4)

    ebb = song.section(4, "Dm Bbm Gm A")
    ebb.accent(boom)
    ebb.chords(choir, "C4", rise=-6, level=-5)
    ebb.tune(bell, "A5:6 D5 E5:2 D5 | F5:16 | D5:16 | C#5:16")
    ebb.bass(bass, "0---------------", "C2", level=-6)
    return song.loop()
