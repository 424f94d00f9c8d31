"""Shared by the two pieces: chords as a bass note and four tones, rolled out as gentle arpeggios."""
import math
import random

from sound import midi


def chord(bass, *tones):
    return (bass, list(tones))


def arpeggiate(track, chords, pattern, velocity, seed, start_beat=0.0, beats_per_chord=4, step=0.5):
    """Plays each chord as a broken chord: pattern indexes "b" for the bass or 0-3 for a tone, one per step. Notes
    ring on to the bar's end, as a guitarist's or pianist's would; velocity and timing breathe a little."""
    rng = random.Random(seed)
    beat = start_beat
    for bass, tones in chords:
        for i, which in enumerate(pattern):
            at = beat + i * step
            note = bass if which == "b" else tones[which]
            lean = rng.uniform(-0.012, 0.012) if i else 0.0
            accent = 8 if i == 0 else (3 if i * step % 2 == 0 else 0)
            track.note(at + lean, beat + beats_per_chord - at - 0.02, note,
                       max(1, min(127, velocity + accent + rng.randint(-5, 5))))
        beat += beats_per_chord


def hold(track, chords, velocity, start_beat=0.0, beats_per_chord=4, use_bass=False):
    """Holds each chord for its whole bar (a pad or strings)."""
    beat = start_beat
    for bass, tones in chords:
        for note in ([bass] if use_bass else tones):
            track.note(beat, beats_per_chord - 0.05, note, velocity)
        beat += beats_per_chord


def breathe(track, beats, low, high, period_beats=8.0, step=0.25):
    """Lets a held part swell and ebb with the phrase (the expression controller, low..high, a period in beats that
    divides the piece, so the loop meets itself)."""
    beat = 0.0
    while beat < beats:
        level = low + (high - low) * 0.5 * (1.0 - math.cos(2.0 * math.pi * beat / period_beats))
        track.control(beat, 11, int(round(level)))
        beat += step


def melody(track, bars, velocity, start_beat=0.0):
    """Writes bars of melody, one string per bar in the phrase notation of midi.Track.phrase."""
    beat = start_beat
    for bar in bars:
        track.phrase(beat, bar, velocity)
        beat += 4
