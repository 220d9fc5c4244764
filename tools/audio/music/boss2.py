from studio.clips import track

from . import drums, instruments
from .song import Song

VERDICT = ("A5:4 D5 E5:2 F5 D5 | F5:8 Bb5:6 | A5:4 D5 E5:2 F5 A5 | G5:8 Eb5:6 | "
           "A5:4 D5 E5:2 F5 D5 | Bb4:4 D5 G5:6 | F5:4 D5 B4:2 D5 F5 | E5:8 C#5:6")
VERDICT_CHORDS = "Dm Bbm Dm Eb Dm Gm Bdim A"
_OPENING = "D4:4 A4:6 G4:2 A4 | F4:8 D4:2 F4:4 | C5:4 A4:6 G4:2 F4 | G4:8 E4:6"
CALL_IN_SEVEN = _OPENING + " | D4:4 A4:6 G4:2 A4 | D5:8 C5:2 Bb4:4 | A4:4 F4:6 G4:2 F4 | E4:14"
CALL_CHORDS = "Dm Bb F C Dm Gm Bbmaj7 A"
ANSWER_IN_SEVEN = _OPENING + " | Bb4:4 D5:6 C5:2 D5 | F5:8 E5:2 D5:4 | E5:4 G5:6 F5:2 E5 | E5:8 A5:6"
ANSWER_CHORDS = "Dm Bb F C Gm Bb C A"


@track(-18)
def boss_2():
    """Boss: Zembrolt's organ and choir against the theme in brass. C minor, 164 bpm, in 7/8."""
    song = Song(164, transpose=-2, steps_per_bar=14, hall=3)
    brass = song.channel(instruments.brass, 0, pan=-0.1, reverb=0.5)
    lead = song.channel(instruments.saw_lead, -1, pan=0.1, reverb=0.4, delay=0.2)
    organ = song.channel(instruments.organ, -5, reverb=0.6, low_cut=120)
    choir = song.channel(instruments.choir, -4, reverb=0.7, duck=0.2)
    strings = song.channel(instruments.short_strings, -5, pan=0.2, reverb=0.3)
    bell = song.channel(instruments.bell, -5, spread=0.4, reverb=0.7, delay=0.3)
    bass = song.channel(instruments.growling_bass, -2, duck=0.45)
    kick = song.kick(drums.hard_kick, -3)
    snare = song.channel(drums.snare, -5.5, reverb=0.45)
    hat = song.channel(drums.hat, -15, pan=-0.3)
    war = song.channel(drums.war_drum, -5, spread=0.5, reverb=0.4)
    crash = song.channel(drums.crash, -10, reverb=0.3)
    riser = song.channel(drums.riser, -12, reverb=0.5)

    def onslaught(chords):
        section = song.section(8, chords)
        section.accent(crash)
        section.bass(bass, "0-00 0-00 3-0-2-", "B1")
        section.beat(kick, "X..x ..x. X.x...")
        section.beat(snare, ".... X... ....X. .... X..o .o..Xo", "XxxXxX")
        section.beat(hat, "Xoxo Xoxo Xoxoxo")
        section.fill(war, "h.hh m.mm l.l.ll")
        return section

    def verdict():
        section = onslaught(VERDICT_CHORDS)
        section.tune(lead, VERDICT)
        section.chords(organ, "A3", "X--. X--. X-x-x-")
        return section

    def resolve(chords, tune):
        section = onslaught(chords)
        section.tune(brass, tune, level=1)
        section.chords(choir, "D4")
        section.arpeggio(strings, "A4", "0120 1231 232101", level=-1)
        return section

    summons = song.section(8, "Dm Dm Bbm Bbm Dm Dm Eb A")
    summons.accent(crash)
    summons.bass(strings, "0030 0020 302010", "A2", level=2)
    summons.chords(choir, "A3", rise=5)
    summons.bass(bass, "0--- 0--- 0-----", "B1", level=-2)
    summons.beat(war, "X..o x..o X.m.m.", "hhmmll")
    summons.build_up(riser)

    toccata = onslaught(VERDICT_CHORDS)
    toccata.arpeggio(organ, "A3", "5343 2312 012345", level=7)
    toccata.bass(strings, "0.0. 0.0. 3.2.0.", "A2")

    verdict().build_up(riser)
    resolve(CALL_CHORDS, CALL_IN_SEVEN)

    stillness = song.section(8, VERDICT_CHORDS)
    stillness.accent(crash, level=-2)
    stillness.tune(bell, VERDICT, level=2)
    stillness.chords(choir, "A3", level=-1)
    stillness.bass(bass, "0-------------", "B1", level=-7)
    stillness.beat(war, "x..o..........", level=-2)

    gathering = song.section(8, "Dm Eb Em F Gm Ab Asus A")
    gathering.tune(brass, "D4:4 A4:10 | Eb4:4 Bb4:10 | E4:4 B4:10 | F4:4 C5:10 | "
                          "G4:4 D5:10 | Ab4:4 Eb5:10 | A4:4 E5:10 | E5:14", rise=6)
    gathering.bass(strings, "0030 0020 302010", "D3", rise=5, level=1)
    gathering.bass(bass, "0-", "B1", opening=(200, 2500))
    gathering.beat(kick, "X... X... X.....", "......")
    gathering.beat(snare, "x.oo x.oo x.x.oo", "xxxxxxxxXXXXXX", rise=12)
    gathering.build_up(riser, 4)

    verdict().chords(choir, "D4")
    resolve(CALL_CHORDS, CALL_IN_SEVEN).chords(organ, "F3", level=-3)
    finale = resolve(ANSWER_CHORDS, ANSWER_IN_SEVEN)
    finale.tune(lead, ANSWER_IN_SEVEN, 1, level=-4)
    finale.chords(organ, "F3", level=-1)
    return song.loop()
