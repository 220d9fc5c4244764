"""The Korvane theme: a rising fifth and a turn, asked in eight bars and answered in eight more."""

_OPENING = "D4:6 A4 G4:2 A4 | F4:8 D4:4 F4 | C5:6 A4 G4:2 F4 | G4:12 E4:4"

CALL = _OPENING + " | D4:6 A4 G4:2 A4 | D5:8 C5:4 Bb4 | A4:6 F4 G4:2 F4 | E4:14 .:2"
CALL_CHORDS = "Dm Bb F C Dm Gm Bbmaj7 A"

ANSWER = _OPENING + " | Bb4:6 D5 C5:2 D5 | F5:8 E5:4 D5 | E5:6 C5 G4:2 C5 | D5:14 .:2"
ANSWER_CHORDS = "Dm Bb F C Gm Bb C Dm"

# A second voice for the answer, which moves where the theme holds.
DESCANT = ("F5:12 E5:4 | D5:4 F5 Bb5:8 | A5:12 C6:4 | G5:4 E5 G5:8 | "
           "G5:12 A5:4 | Bb5:16 | G5:8 C6 | A5:14 .:2")
