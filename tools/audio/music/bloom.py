from studio.clips import track

from . import drums, instruments
from .song import Song

TENDRILS = ("A4:4 D5:2 E5 F5 E5 | D5:4 B4:2 G4:6 | A4:4 D5:2 F5 G5 A5 | B5:6 G5 | "
            "A5:4 F5:2 C5 F5 A5 | G5:4 E5:2 C5:4 E5:2 | D5:2 E5 D5 B4:4 G4:2 | A4:10 .:2")
TENDRILS_CHORDS = "Dm7 G Dm7 G F C G Dm"
THEME_IN_SIX = ("D5:4 A5 G5:2 A5 | B5:6 G5:4 D5:2 | C6:4 A5 G5:2 F5 | G5:10 E5:2 | "
                "D5:4 A5 G5:2 A5 | D6:6 C6:2 B5 G5 | A5:4 F5 G5:2 F5 | E5:10 .:2")
THEME_CHORDS = "Dm G F C Dm G Fmaj7 Am"
SPORES = "D5:6 F5:4 A5:2 | G5:6 E5 | Eb5:6 G5:4 Bb5:2 | A5:12 | F5:6 D5:4 F5:2 | G5:6 C5 | Bb4:4 D5 G5 | E5:12"
SPORES_CHORDS = "Bbmaj7 Cadd9 Ebmaj7 Dm7 Bbmaj7 Cadd9 Gm7 Asus"


@track(-19)
def bloom():
    """Level, the Bloom: flute, marimba and hand drums, three against two. C Dorian, in 6/8."""
    song = Song(138, transpose=-2, steps_per_bar=12, hall=2.8, presence=4)
    flute = song.channel(instruments.flute, -1, pan=0.1, reverb=0.55, delay=0.2)
    voice = song.channel(instruments.ghost_lead, -3, pan=-0.2, reverb=0.6, delay=0.3)
    marimba = song.channel(instruments.marimba, -4, pan=-0.3, spread=0.4, reverb=0.3)
    harp = song.channel(instruments.harp, -8, pan=0.45, spread=0.3, reverb=0.5, delay=0.3)
    choir = song.channel(instruments.choir, -6, reverb=0.8, duck=0.25)
    pad = song.channel(instruments.glass_pad, -8, reverb=0.7, duck=0.3)
    bass = song.channel(instruments.rubber_bass, -2, duck=0.3)
    kick = song.kick(drums.kick, -4)
    clap = song.channel(drums.clap, -9, reverb=0.6)
    hands = song.channel(drums.hand_drum, -7, spread=0.6, reverb=0.25)
    shaker = song.channel(drums.shaker, -14, pan=0.4, reverb=0.2)
    toms = song.channel(drums.war_drum, -6, spread=0.4, reverb=0.4)
    crash = song.channel(drums.crash, -13, reverb=0.5)
    riser = song.channel(drums.riser, -13, reverb=0.6)

    def undergrowth(section, **shaping):
        section.arpeggio(marimba, "A3", "0.23.1 4.23.1 0.2.3. 4.3212", **shaping)
        section.beat(hands, "l.oh.o m.hoh. l.oh.o m.mhho", "hhohmm", **shaping)
        section.beat(shaker, "Xoxoxo", **shaping)

    def dance(section):
        undergrowth(section)
        section.bass(bass, "0--.0. 3-2-0. 0--.3- ..2-3-", "B1")
        section.beat(kick, "X.....X..... X...x...X...")
        section.beat(clap, "......X.....")

    def flowering(section):
        dance(section)
        section.accent(crash)
        section.tune(flute, THEME_IN_SIX, level=1)
        section.chords(choir, "A3")
        section.arpeggio(harp, "D4", "012345 4.3.2.")
        section.fill(toms, "h.hm.ml.llX.")

    waking = song.section(8, "Dm7 Dm7 G G")
    undergrowth(waking, rise=5)
    waking.chords(pad, "F3", level=2)
    waking.bass(bass, "0-----......", "B1", level=-3)
    waking.build_up(riser)

    tendrils = song.section(8, TENDRILS_CHORDS)
    dance(tendrils)
    tendrils.tune(flute, TENDRILS, level=-1)

    entwined = song.section(8, TENDRILS_CHORDS)
    dance(entwined)
    entwined.tune(flute, TENDRILS)
    entwined.tune(voice, "F4:12 | G4:6 D4 | F4:6 A4 | G4:6 B4 | C5:6 A4 | G4:12 | G4:6 D4 | F4:12")
    entwined.chords(pad, "F3")
    entwined.fill(toms, "m.ml.l")
    entwined.build_up(riser)

    flowering(song.section(8, THEME_CHORDS))

    spores = song.section(8, SPORES_CHORDS)
    spores.accent(crash, level=-4)
    spores.tune(voice, SPORES)
    spores.chords(pad, "F3", level=2)
    spores.arpeggio(harp, "A3", "0.2.4. 5.3.1.", level=2)
    spores.bass(bass, "0-----------", "B1", level=-6)

    swarm = song.section(8, SPORES_CHORDS)
    undergrowth(swarm, rise=6)
    swarm.tune(flute, SPORES)
    swarm.chords(choir, "A3", rise=6)
    swarm.bass(bass, "0-0-3-", "B1", opening=(300, 4000))
    swarm.beat(toms, "X...x...x...", "hhhhmmmmllll", rise=6)
    swarm.build_up(riser, 4)

    flowering(song.section(8, THEME_CHORDS))
    full_bloom = song.section(8, THEME_CHORDS)
    flowering(full_bloom)
    full_bloom.tune(voice, "F4:6 A4 | G4:4 B4 D5 | C5:12 | E5:4 C5 G4 | F4:6 A4 | B4:12 | C5:6 A4 | C5:6 A4", level=1)
    full_bloom.chords(pad, "D4")

    closing = song.section(8, TENDRILS_CHORDS)
    closing.tune(marimba, TENDRILS, level=3)
    closing.chords(pad, "F3")
    closing.bass(bass, "0--.0. 3-2-0.", "B1", rise=-4, level=-4)
    closing.beat(kick, "X.....x.....", level=-2)
    closing.beat(shaker, "Xoxoxo")
    return song.loop()
