"""The player falling: a soft low drum, then a slow phrase stepping down to the home note in D minor, over strings
that move from D minor to B flat and settle back, dark and fading."""
from sound.synth import *

BEAT = 0.45  # seconds a melody note
# The melody, a note a beat, the last one held: A, G, F, E, down to D.
MELODY = [440.0, 392.0, 349.23, 329.63, 293.66]
# Strings: (start in beats, beats, notes in hertz) with their bass.
CHORDS = [(0, 2, [146.83, 174.61, 220.0], 73.42),     # D minor
          (2, 2, [146.83, 174.61, 233.08], 58.27),    # B flat
          (4, 3, [146.83, 174.61, 220.0], 73.42)]     # D minor again, held


def strings(freq, seconds, seed):
    """A small section bowing one note: three slightly detuned saws, each wavering on its own, darkened."""
    voices = [osc("saw", vibrato(freq * d, 5.2 + 0.3 * k, 0.08, jitter=0.1, seed=seed + k), seconds)
              for k, d in enumerate((0.997, 1.0, 1.004))]
    return lowpass(mix(*voices), 1400)


def drum(seed):
    """A deep, muffled drum: a low skin with a soft felt beater."""
    skin = modes([(62, 1.0, 1.2), (98, 0.5, 0.8), (141, 0.25, 0.5), (187, 0.1, 0.3)], 1.3, seed=seed)
    felt = mul(lowpass(pink(0.15, seed=seed + 1), 500), perc(0.15, 0.004, 5.0))
    return mix(mul(skin, perc(1.3, 0.006, 6.0)), (felt, 0.0, 0.4))


def render():
    layers = [(drum(1101), 0.0, 0.9)]
    for i, f in enumerate(MELODY):
        last = i == len(MELODY) - 1
        length = BEAT * (4.0 if last else 1.4)
        # Soft-fingered, like a harp's lower strings: the pluck's scratch is taken off.
        note = lowpass(pluck(f, length, bright=0.35, decay=2.5 if last else 1.2, seed=1110 + i), 3500)
        # A soft sustained tone under each pluck, so the line sings rather than only plucks.
        hum = mul(osc("triangle", vibrato(f, 5.0, 0.06), length), adsr(length, 0.06, 0.3, 0.35, length * 0.5))
        layers.append((mix((note, 0.0, 1.0), (hum, 0.0, 0.25)), 0.15 + BEAT * i, 1.0))
    for start, beats, notes, bass in CHORDS:
        seconds = beats * BEAT + 0.3
        held = start == CHORDS[-1][0]
        env = adsr(seconds, 0.25, 0.2, 0.85, seconds * (0.6 if held else 0.3), 3.0)
        chord = mix(*[(strings(f, seconds, 1120 + 7 * start + k), 0.0, 0.22) for k, f in enumerate(notes)])
        low = mix((osc("triangle", bass, seconds), 0.0, 0.5), (strings(bass * 2.0, seconds, 1150 + start), 0.0, 0.15))
        layers.append((mul(mix(chord, low), env), 0.1 + start * BEAT, 0.45))
    sound = mix(*layers)
    return finish(reverb(sound, size=0.8, damp=0.5, wet=0.28, tail=1.0), fade_out=0.3)
