from studio.clips import track

from . import drums, instruments
from .song import Song

OFF_DUTY = (".:2 D5:4 A5:6 G5:2 A5 | F5:6 D5:2 .:4 C5:2 D5 | .:2 C6:4 A5:6 G5:2 F5 | G5:10 .:2 E5 C5 | "
            ".:2 D5:4 A5:6 G5:2 A5 | D6:6 C6:2 Bb5:4 F5 | A5:3 F5 D5:4 F5:2 G5 F5 | E5:10 .:6")
OFF_DUTY_CHORDS = "Dm9 Bbmaj7 Fmaj7 Cadd9 Dm9 Gm9 Bbmaj7 Am7"
WORKBENCH = ("Bb4:3 D5 F5:6 G5:2 F5 | E5:6 G5:2 E5:4 C5 | A4:3 C5 E5:6 F5:2 E5 | D5:12 .:4 | "
             "Bb4:3 D5 A5:6 G5:2 F5 | G5:6 E5:2 C5:4 D5:2 E5 | F5:4 D5 A4 D5 | C#5:10 .:6")
WORKBENCH_CHORDS = "Gm9 C7 Fmaj7 Bbmaj7 Gm9 Cadd9 Bbmaj7 A7"


@track(-20)
def lobby():
    """Map, hangar and arena lobby: the theme off duty, on vibraphone and electric piano. F minor, 86 bpm, swung."""
    song = Song(86, transpose=3, swing=0.22, hall=2.2, presence=4)
    vibes = song.channel(instruments.vibraphone, -1, pan=0.2, reverb=0.5, delay=0.3)
    lead = song.channel(instruments.ghost_lead, -2, pan=-0.15, reverb=0.5, delay=0.3)
    piano = song.channel(instruments.electric_piano, -3.5, reverb=0.35, duck=0.15, low_cut=120)
    pad = song.channel(instruments.warm_pad, -9, reverb=0.6, duck=0.3, low_cut=200)
    sparkle = song.channel(instruments.synth_pluck, -12, spread=0.7, reverb=0.5, delay=0.7)
    bass = song.channel(instruments.round_bass, -2.5, duck=0.2)
    kick = song.kick(drums.soft_kick, -6)
    rim = song.channel(drums.rim, -11, pan=-0.1, reverb=0.5, delay=0.12)
    hat = song.channel(drums.hat, -18, pan=0.35)
    ride = song.channel(drums.ride, -18, pan=-0.4, reverb=0.3)
    toms = song.channel(drums.hand_drum, -12, spread=0.5, reverb=0.4)

    def groove(section):
        section.chords(piano, "F3", "X-----x---..o-.. X--...x-------..")
        section.bass(bass, "0----..0..2-3-2. 0--...0---..2-0-", "G1")
        section.beat(kick, "X......o..X..... X.....x...X....o")
        section.beat(rim, "....X.......X... ....X....o..X..o")
        section.beat(hat, "x.xoX.x.x.xoX.xo")
        section.fill(toms, "h.hm.ml.")

    arrival = song.section(4, "Dm9 Bbmaj7 Gm9 Am7")
    arrival.chords(piano, "F3", "X---------x-----")
    arrival.chords(pad, "A3")
    arrival.arpeggio(sparkle, "D4", "0..2..4..3..5...")
    arrival.bass(bass, "0-----------....", "G1", level=-3)
    arrival.beat(hat, "..x.", rise=8)

    tune = song.section(8, OFF_DUTY_CHORDS)
    groove(tune)
    tune.tune(vibes, OFF_DUTY, -1, level=1)

    workbench = song.section(8, WORKBENCH_CHORDS)
    groove(workbench)
    workbench.tune(lead, WORKBENCH)
    workbench.chords(pad, "A3")
    workbench.beat(ride, "X...x..o")

    window = song.section(8, "Bbmaj7 Am7 Gm9 Fmaj7 Bbmaj7 Am7 Gm9 Asus")
    window.chords(pad, "A3", level=3)
    window.arpeggio(piano, "A3", "0-1-2-4---3-2---", level=1)
    window.arpeggio(sparkle, "D4", "0.24 .3.5 ..4. 2.3.", opening=(900, 8000), level=2)
    window.bass(bass, "0-----------..2-", "G1", level=-3)
    window.beat(toms, "l..o..m...o.h.o.", "h.hmm.l.", level=-3)

    reprise = song.section(8, OFF_DUTY_CHORDS)
    groove(reprise)
    reprise.tune(vibes, OFF_DUTY)
    reprise.tune(lead, OFF_DUTY, -1, level=-5)
    reprise.chords(pad, "A3")
    reprise.arpeggio(sparkle, "D4", "0..2..4..3..5...")
    reprise.beat(ride, "X...x..o")
    return song.loop()
