from studio.clips import track

from . import drums, instruments
from .song import Song

PISTONS = "D2:2 D2:1 D2 D3 D2:2 Eb2 D2:1 D2:2 F2 Eb2 | D2:2 D2:1 D2 D3 D2:2 C3 D2:1 Ab2:2 G2 Eb2"
ASSEMBLY = ("D5:2 . D5 Eb5 D5:4 A4 | .:2 A4 C5 D5 F5:3 Eb5 D5:2 | Eb5:6 Bb4 G4:4 | A4:12 .:4 | "
            "D5:2 . D5 Eb5 D5:4 A4 | .:2 A4 D5 F5 A5:3 G5 F5:2 | G5:6 Eb5 C5:4 | D5:12 .:4")
ASSEMBLY_CHORDS = "Dm Dm Eb Dm Dm Dm Cm Dm"
THEME_IN_IRON = ("D4:3 D4 A4:6 G4:2 A4 | Bb4:8 G4:4 Eb4 | C5:3 C5 G4:6 F4:2 Eb4 | D4:12 F4:4 | "
                 "D4:3 D4 A4:6 G4:2 A4 | D5:8 C5:4 Bb4 | Eb5:6 Bb4 G4:2 Bb4 | A4:14 .:2")
THEME_CHORDS = "Dm Eb Cm Bb Dm Gm Eb A"


@track(-19)
def foundry():
    """Level, the Foundry: anvils, steam and a grinding bass. C sharp Phrygian, 118 bpm."""
    song = Song(118, transpose=-1, hall=1.8)
    lead = song.channel(instruments.sharp_lead, -1, reverb=0.3, delay=0.35)
    brass = song.channel(instruments.brass, 0, reverb=0.5)
    guitars = song.channel(instruments.power_chord, -5, reverb=0.12, duck=0.3)
    pad = song.channel(instruments.warm_pad, -7, reverb=0.7, duck=0.5, low_cut=150)
    gears = song.channel(instruments.metal_pluck, -8, spread=0.8, reverb=0.25, delay=0.4)
    bass = song.channel(instruments.grinding_bass, -2.5, duck=0.5)
    kick = song.kick(drums.hard_kick, -2.5)
    snare = song.channel(drums.snare, -6, reverb=0.7)
    anvil = song.channel(drums.anvil, -10, spread=0.7, reverb=0.6, delay=0.15)
    steam = song.channel(drums.steam, -15, spread=0.8, reverb=0.4)
    hat = song.channel(drums.hat, -16, pan=-0.3)
    toms = song.channel(drums.tom, -5, spread=0.5, reverb=0.4)
    crash = song.channel(drums.crash, -11, reverb=0.3)
    riser = song.channel(drums.riser, -12, reverb=0.4)

    def machinery(section, **shaping):
        section.beat(anvil, "...x..l....h.... ...x..l...o.m.m.", **shaping)
        section.beat(steam, "......x.......X.", **shaping)
        section.beat(hat, "xoXo xoXo xoXx oxXo", **shaping)

    def press(section):
        machinery(section)
        section.beat(kick, "X...", "X.X.XXX.")
        section.beat(snare, "....X.......X...", "X..X..XX")

    def furnace(section):
        press(section)
        section.accent(crash)
        section.tune(brass, THEME_IN_IRON)
        section.bass(guitars, "0--0--0-00.00-0.", "A2")
        section.bass(bass, "0030 0300 3003 0230")
        section.chords(pad, "A3")
        section.fill(toms, "hhmmllll")

    start_up = song.section(4, "Dm")
    machinery(start_up, level=1)
    start_up.chords(pad, "D3")
    start_up.tune(bass, f"{PISTONS} | {PISTONS}", opening=(220, 3000))
    start_up.build_up(riser)

    shift = song.section(8, "Dm")
    press(shift)
    shift.accent(crash)
    shift.tune(bass, " | ".join([PISTONS] * 4))
    shift.arpeggio(gears, "D4", "0.30 .20. 3.04 .32.", opening=(700, 9000), level=2)

    assembly = song.section(8, ASSEMBLY_CHORDS)
    press(assembly)
    assembly.tune(lead, ASSEMBLY)
    assembly.bass(bass, "0-00 30-0 -00- 3-0-")
    assembly.chords(pad, "F3")
    assembly.build_up(riser)

    furnace(song.section(8, THEME_CHORDS))

    cooling = song.section(8, "Gm Eb Dm Dm Gm Eb Cm A")
    cooling.accent(crash, level=-3)
    machinery(cooling, level=-3)
    cooling.chords(pad, "F3", level=3)
    cooling.arpeggio(gears, "D4", "0123 4321 0234 5432", opening=(1200, 9000), level=3)
    cooling.bass(bass, "0-------........", level=-5)
    cooling.beat(toms, "l.....l.........", "l.l.l.l.m.m.m.m. hhhhmmmmllllXXXX", level=-2)
    cooling.build_up(riser, 4)

    overtime = song.section(8, ASSEMBLY_CHORDS)
    machinery(overtime)
    overtime.accent(crash)
    overtime.tune(lead, ASSEMBLY)
    overtime.bass(guitars, "00.0 0.0- --.0 0.00", "A2", level=1)
    overtime.bass(bass, "00.0 0.0- --.0 3.00")
    overtime.beat(kick, "Xx.X X.X. ...x X.xx")
    overtime.beat(snare, "........X.......", "xxxxXXXX", level=2)

    meltdown = song.section(8, THEME_CHORDS)
    furnace(meltdown)
    meltdown.tune(lead, THEME_IN_IRON, 1, level=-3)
    meltdown.arpeggio(gears, "D4", "0123 4321 0234 5432")
    return song.loop()
