"""The player taking a hit: a short breathy "uh" pushed out by the blow."""
import pathlib
import runpy
from sound.synth import *

_voice = runpy.run_path(str(pathlib.Path(__file__).with_name("_voice.py")))["voice"]


def render():
    length = 0.38
    vowel = [(sweep(650, 560, length), 6.0, 1.0), (sweep(1200, 1050, length), 7.0, 0.55), (2500, 9.0, 0.22)]
    grunt = _voice(length, sweep(165, 118, length), vowel, seed=81, breath=0.45, vibrato_depth=0.2)
    grunt = mul(drive(grunt, 1.5), adsr(length, 0.015, 0.07, 0.55, 0.2))
    knock = mul(lowpass(sine(sweep(120, 60, 0.08), 0.15), 300), perc(0.15, 0.002, 6.0))
    return finish(reverb(mix((grunt, 0.02, 1.0), (knock, 0.0, 0.5)), size=0.25, wet=0.08, tail=0.15))
