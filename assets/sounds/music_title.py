"""The title music: a nylon guitar rolling through A minor in a quiet field, a warm pad under it, a flute that
remembers a tune and strings that answer. About a minute, looping."""
import pathlib
import runpy

from sound import midi

FORMAT = "ogg"
_m = runpy.run_path(str(pathlib.Path(__file__).with_name("_music.py")))
chord = _m["chord"]

TEMPO = 66  # beats a minute

CHORDS = [
    chord("A2", "E3", "A3", "C4", "E4"), chord("F2", "C3", "F3", "A3", "E4"),
    chord("C3", "G3", "C4", "E4", "G4"), chord("G2", "D3", "G3", "B3", "D4"),
    chord("A2", "E3", "A3", "C4", "E4"), chord("F2", "C3", "F3", "A3", "E4"),
    chord("D3", "A3", "D4", "F4", "A4"), chord("E2", "B2", "E3", "G#3", "B3"),
    chord("F2", "C3", "F3", "A3", "C4"), chord("C3", "G3", "C4", "E4", "G4"),
    chord("D3", "A3", "D4", "F4", "A4"), chord("A2", "E3", "A3", "C4", "E4"),
    chord("F2", "C3", "F3", "A3", "E4"), chord("G2", "D3", "G3", "B3", "D4"),
    chord("E2", "B2", "E3", "A3", "B3"), chord("E2", "B2", "E3", "G#3", "B3"),
]

FLUTE = [
    "r:4", "r:4", "r:4", "r:2 B4:1 C5:1",
    "r:1 E5:1.5 D5:0.5 C5:1", "A4:2 C5:1 D5:1", "F5:1.5 E5:0.5 D5:1 C5:1", "B4:3 r:1",
    "r:4", "r:4", "r:4", "r:2 E5:1 D5:1",
    "r:1 C5:1 F5:1 E5:1", "D5:2 B4:1 G4:1", "A4:2 B4:1 C5:1", "B4:2.5 r:1.5",
]

STRINGS = [
    "r:4", "r:4", "r:4", "r:4", "r:4", "r:4", "r:4", "r:4",
    "A4:4", "G4:4", "F4:2 A4:2", "E4:4", "A4:4", "B4:4", "C5:2 B4:2", "G#4:4",
]


def render():
    song = midi.Song(TEMPO, beats=4 * len(CHORDS))
    guitar = song.track(24, volume=100, pan=54, reverb=70)
    pad = song.track(89, volume=58, pan=64, reverb=90, chorus=40)
    flute = song.track(73, volume=84, pan=76, reverb=85)
    strings = song.track(48, volume=62, pan=44, reverb=95)
    cello = song.track(42, volume=60, pan=58, reverb=80)
    # The second half rolls higher, under the strings' answer.
    _m["arpeggiate"](guitar, CHORDS[:8], ["b", 0, 1, 2, 3, 2, 1, 0], 62, seed=1)
    _m["arpeggiate"](guitar, CHORDS[8:], ["b", 1, 2, 3, 2, 3, 1, 2], 60, seed=3, start_beat=32)
    _m["breathe"](pad, song.beats, 70, 118)
    _m["hold"](pad, CHORDS, 44)
    _m["melody"](flute, FLUTE, 66)
    _m["melody"](strings, STRINGS, 50)
    _m["hold"](cello, CHORDS[8:], 48, start_beat=32, use_bass=True)
    return midi.render_loop(song, tail_beats=8, rms_db=-20.0)
