from studio.clips import track

from . import drums, instruments, theme
from .song import Song

RIFF = "D3:1 D3 D3:2 F3 D3:1 D3 G3:2 D3:1 D3 Ab3:2 G3 | D3:1 D3 D3:2 F3 D3:1 D3 C3:3 C#3 D3:2"
DUEL = ("D5:3 F5 A5:2 G5 F5 E5 F5 | D5:6 A4:2 D5 E5 F5:4 | F5:3 D5 Bb4:2 D5 F5 Bb5:4 | A5:6 G5:2 F5 E5 C#5:4 | "
        "D5:3 F5 A5:2 G5 F5 E5 F5 | A5:6 F5:2 A5 C6 D6:4 | Bb5:3 G5 Eb5:2 G5 Bb5 G5:4 | A5:8 E5:2 F5:1 E5 C#5:4")
DUEL_CHORDS = "Dm Dm Bb A Dm Dm Eb A"


@track(-18)
def boss_1():
    """Boss: a duel of guitars and brass. E minor, 156 bpm."""
    song = Song(156, transpose=2, hall=1.7)
    lead = song.channel(instruments.sharp_lead, -0.5, pan=0.1, reverb=0.35, delay=0.25)
    brass = song.channel(instruments.brass, -1, pan=-0.1, reverb=0.5)
    guitars = song.channel(instruments.power_chord, -3, reverb=0.1, duck=0.2)
    strings = song.channel(instruments.short_strings, -7, reverb=0.4)
    pad = song.channel(instruments.strings, -7, reverb=0.6, duck=0.3)
    bass = song.channel(instruments.driving_bass, -3, duck=0.4)
    kick = song.kick(drums.kick, -3)
    snare = song.channel(drums.snare, -4.5, reverb=0.4)
    hat = song.channel(drums.hat, -15, pan=0.3)
    ride = song.channel(drums.ride, -15, pan=-0.35)
    toms = song.channel(drums.tom, -4, spread=0.6, reverb=0.35)
    crash = song.channel(drums.crash, -10, reverb=0.3)
    riser = song.channel(drums.riser, -12, reverb=0.4)

    def riff():
        section = song.section(8, "Dm")
        section.accent(crash)
        section.tune(guitars, " | ".join([RIFF] * 4), -1, level=2)
        section.tune(bass, " | ".join([RIFF] * 4), -1)
        section.beat(kick, "XxX...xxX.xx.... XxX...xxX..X..X.")
        section.beat(snare, "....X.......X...", "XxXx....")
        section.beat(hat, "X.x.")
        section.fill(toms, "hmll")
        return section

    def duel():
        section = song.section(8, DUEL_CHORDS)
        section.accent(crash)
        section.tune(lead, DUEL)
        section.bass(guitars, "0-00", "F2", level=-1)
        section.bass(bass, "0-00")
        section.beat(kick, "X.x...x.X.x...x.")
        section.beat(snare, "....X..o.o..X...", "X.xxX.xxXxXX")
        section.beat(hat, "Xoxo")
        return section

    def anthem(chords, tune):
        section = song.section(8, chords)
        section.beat(crash, "X" + "." * 63)
        section.tune(brass, tune, level=2)
        section.bass(guitars, "0-----0-----0---", "F2")
        section.arpeggio(strings, "A4", "0102 1213")
        section.bass(bass, "0-0-3-0-")
        section.beat(kick, "X.xx")
        section.beat(snare, "....X.......X...", "X.......")
        section.beat(ride, "X.x.")
        section.fill(toms, "hhhmmmll")
        return section

    riff().chords(brass, "A3", "X-.X-........... ................ ................ ..........x-X---", level=-5)
    duel().build_up(riser)
    anthem(theme.CALL_CHORDS, theme.CALL)
    riff().arpeggio(strings, "D4", "3323 3233 4323 1210", rise=6, level=2)

    circling = song.section(8, "Gm Gm Dm Dm Eb Eb Asus A")
    circling.accent(crash)
    circling.chords(pad, "A3", level=2)
    circling.tune(brass, "G3:6 D4 C4:2 D4 | Bb3:16 | D4:6 A4 G4:2 A4 | F4:16 | "
                         "Eb4:6 Bb4 A4:2 Bb4 | G4:16 | A4:8 D5 | C#5:16", rise=5)
    circling.bass(bass, "0-", opening=(200, 3000), level=-2)
    circling.beat(toms, "l..l..m.l..l.mh.", level=-2, rise=5)
    circling.fill(snare, "o.o.o.o.x.x.x.x. xxxxxxxxXXXXXXXX")
    circling.build_up(riser, 4)

    duel().chords(pad, "A3")
    anthem(theme.CALL_CHORDS, theme.CALL).chords(pad, "D4")
    anthem(theme.ANSWER_CHORDS, theme.ANSWER).tune(lead, theme.DESCANT, level=-2)
    return song.loop()
