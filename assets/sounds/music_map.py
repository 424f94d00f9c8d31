"""The world-map music: an unhurried piano walking through F and C, a clarinet looking out over the hills, a soft
bass and the odd celesta glint. A little under a minute, looping."""
import pathlib
import runpy

from sound import midi

FORMAT = "ogg"
_m = runpy.run_path(str(pathlib.Path(__file__).with_name("_music.py")))
chord = _m["chord"]

TEMPO = 80  # beats a minute

CHORDS = [
    chord("F2", "C3", "E3", "A3", "C4"), chord("E2", "C3", "G3", "C4", "E4"),
    chord("D2", "A2", "F3", "A3", "C4"), chord("G2", "D3", "G3", "C4", "D4"),
    chord("F2", "C3", "E3", "A3", "C4"), chord("E2", "B2", "G3", "B3", "D4"),
    chord("A2", "E3", "G3", "C4", "E4"), chord("G2", "D3", "G3", "B3", "D4"),
    chord("F2", "C3", "F3", "A3", "C4"), chord("G2", "D3", "G3", "B3", "D4"),
    chord("E2", "B2", "G3", "B3", "D4"), chord("A2", "E3", "G3", "C4", "E4"),
    chord("D2", "A2", "F3", "A3", "C4"), chord("F2", "C3", "E3", "A3", "C4"),
    chord("G2", "D3", "G3", "C4", "D4"), chord("G2", "D3", "G3", "B3", "D4"),
]

CLARINET = [
    "r:4", "r:2 G4:1 A4:1", "C5:2 A4:1 F4:1", "D5:3 r:1",
    "E5:1.5 D5:0.5 C5:1 A4:1", "B4:2 G4:1 E5:1", "C5:1.5 B4:0.5 A4:1 E4:1", "G4:3 r:1",
    "r:4", "r:2 B4:1 C5:1", "D5:2 E5:1 G5:1", "E5:3 r:1",
    "F5:1.5 E5:0.5 D5:1 C5:1", "A4:2 C5:2", "D5:2 C5:1 D5:1", "B4:3 r:1",
]

CELESTA = [
    "r:1 A5:1 C6:1 E6:1", "r:4", "r:4", "r:4", "r:4", "r:4", "r:4", "r:2 D6:1 B5:1",
    "r:1 C6:1 A5:1 F5:1", "r:4", "r:4", "r:4", "r:4", "r:1 E6:1 C6:1 A5:1", "r:4", "r:4",
]


def render():
    song = midi.Song(TEMPO, beats=4 * len(CHORDS))
    piano = song.track(0, volume=92, pan=60, reverb=75)
    pad = song.track(89, volume=50, pan=64, reverb=90, chorus=50)
    clarinet = song.track(71, volume=80, pan=72, reverb=80)
    bass = song.track(32, volume=70, pan=64, reverb=40)
    celesta = song.track(8, volume=58, pan=84, reverb=100)
    _m["arpeggiate"](piano, CHORDS, ["b", 0, 2, 1, 3, 1, 2, 0], 52, seed=2)
    _m["hold"](pad, CHORDS, 40)
    _m["breathe"](pad, song.beats, 64, 116)
    _m["melody"](clarinet, CLARINET, 60)
    _m["hold"](bass, CHORDS, 56, use_bass=True)
    _m["melody"](celesta, CELESTA, 44)
    return midi.render_loop(song, tail_beats=8, rms_db=-20.0)
