from studio.clips import track

from . import drums, instruments, theme
from .song import Song

SALVAGE = ("D4:3 D4 F4:2 G4 A4:4 C5:2 | A4:6 G4:2 F4 D4:6 | E4:3 E4 G4:2 C5:4 G4:2 A4 | B4:6 A4:2 G4:8 | "
           "D4:3 D4 F4:2 G4 A4:4 C5:2 | D5:6 C5:2 A4 F4:6 | G4:3 E4 C4:2 E4 G4:4 E4:2 | D4:12 .:4")
SALVAGE_CHORDS = "Dm Dm C G Dm F C Dm"
OPEN_SPACE = ("D5:12 F5:4 | E5:8 G5:4 E5 | F5:6 E5:2 D5:4 A4 | C5:12 A4:4 | "
              "Bb4:6 D5 G5:4 | F5:6 D5 F5:4 | E5:8 D5 | C#5:8 E5")
OPEN_SPACE_CHORDS = "Bb C Dm F Gm Bb Asus A"


@track(-19)
def belt():
    """Level, the Belt: a road tune for steel guitar over a driving bass. E minor, 128 bpm."""
    song = Song(128, transpose=2, hall=2)
    lead = song.channel(instruments.saw_lead, 0, reverb=0.35, delay=0.3)
    guitar = song.channel(instruments.steel_guitar, -1, pan=-0.2, reverb=0.45, delay=0.35)
    pad = song.channel(instruments.warm_pad, -6, reverb=0.5, duck=0.45, low_cut=160)
    stabs = song.channel(instruments.bright_pad, -7, reverb=0.3, duck=0.4, low_cut=200)
    arp = song.channel(instruments.synth_pluck, -8, pan=0.3, spread=0.4, reverb=0.3, delay=0.45)
    bass = song.channel(instruments.driving_bass, -2, duck=0.45)
    kick = song.kick(drums.kick, -3)
    snare = song.channel(drums.snare, -6, reverb=0.45)
    hat = song.channel(drums.hat, -16, pan=0.3)
    open_hat = song.channel(drums.open_hat, -16, pan=-0.3)
    toms = song.channel(drums.tom, -5, spread=0.6, reverb=0.4)
    crash = song.channel(drums.crash, -11, reverb=0.3)
    riser = song.channel(drums.riser, -12, reverb=0.5)

    def verse(section):
        section.accent(crash, level=-3)
        section.tune(guitar, SALVAGE)
        section.bass(bass, "0-0-0-3-0-0-2-3-")
        section.beat(kick, "X.....x.X....... X.....x.X.x.....")
        section.beat(snare, "....X.......X...", "X.oxX.XX")
        section.beat(hat, "X.x.")

    def chorus(section, tune):
        section.accent(crash)
        section.tune(lead, tune)
        section.chords(stabs, "A3", "X-.x-.X-..x-.x-.")
        section.arpeggio(arp, "D4", "0234 3202 3453 4232")
        section.bass(bass, "0-00 3-00 0-03 0-2-", level=1)
        section.beat(kick, "X...")
        section.beat(snare, "....X.......X..o", "X.......")
        section.beat(hat, "xo.o")
        section.beat(open_hat, "..X.")
        section.fill(toms, "hhmmlml.")

    ignition = song.section(4, "Dm Dm Bb C")
    ignition.chords(pad, "F3")
    ignition.arpeggio(arp, "D4", "0230 2302 3023 4320", opening=(900, 9000), level=2)
    ignition.bass(bass, "0-", opening=(250, 3000))
    ignition.beat(hat, "X.x.")
    ignition.fill(toms, "h.h.mml.")
    ignition.build_up(riser)

    verse(song.section(8, SALVAGE_CHORDS))

    climb = song.section(8, OPEN_SPACE_CHORDS)
    climb.tune(lead, OPEN_SPACE, level=-2)
    climb.chords(pad, "F3")
    climb.bass(bass, "0-00")
    climb.beat(kick, "X...", "........")
    climb.beat(snare, "....X.......X...", "x.x.x.x.xxxxXXXX")
    climb.beat(hat, "Xoxo")
    climb.build_up(riser)

    chorus(song.section(8, theme.CALL_CHORDS), theme.CALL)

    drift = song.section(8, "Dm Bbmaj7 Gm7 Dm Bbmaj7 F Gm Asus")
    drift.accent(crash, level=-3)
    drift.tune(guitar, "D4:6 A4 G4:2 A4 | F4:16 | G4:6 D5 C5:2 D5 | A4:16 | "
                       "F4:6 D5 C5:2 D5 | C5:8 A4 | Bb4:6 A4 G4:4 | A4:16", level=-1)
    drift.chords(pad, "F3", level=2)
    drift.bass(bass, "0-----------0---", level=-5)
    drift.beat(toms, "l.........o.m...", "h.hhm.mml.llX.XX", level=-3)
    drift.build_up(riser)

    second_verse = song.section(8, SALVAGE_CHORDS)
    verse(second_verse)
    second_verse.chords(pad, "F3")
    second_verse.arpeggio(arp, "A4", "0.2. 1.0. 2.3. 2.10")

    chorus(song.section(8, theme.CALL_CHORDS), theme.CALL)
    peak = song.section(8, theme.ANSWER_CHORDS)
    chorus(peak, theme.ANSWER)
    peak.tune(guitar, theme.DESCANT, level=-1)
    peak.chords(pad, "F3")
    return song.loop()
