"""A level gained: a rising arpeggio of plucked bells over a swelling chord, with sparkle at the top."""
import pathlib
import runpy
from sound.synth import *

_chimes = runpy.run_path(str(pathlib.Path(__file__).with_name("_chimes.py")))


def render():
    bell = _chimes["bell"]
    notes = [523.25, 659.25, 783.99, 1046.5, 1318.5]
    arp = mix(*[(bell(f, 1.4 - 0.12 * i), 0.09 * i, 0.45) for i, f in enumerate(notes)])
    chord = mix(*[mul(osc("triangle", f, 1.6), adsr(1.6, 0.35, 0.3, 0.6, 0.8)) for f in (261.63, 329.63, 392.0)])
    chord = lowpass(chord, 1800)
    sparkle = mul(bandpass(grains(1.0, 30, 0.01, seed=141), 7000, 1.0), swell(1.0, 0.3))
    return finish(reverb(mix(arp, (chord, 0.1, 0.25), (sparkle, 0.35, 0.25)), size=0.7, wet=0.22, tail=0.9),
                  fade_out=0.1)
