"""A zombie struck: a dull wet thud into soft flesh and a short choked grunt."""
import pathlib
import runpy
from sound.synth import *

_voice = runpy.run_path(str(pathlib.Path(__file__).with_name("_voice.py")))["voice"]


def render():
    thud = mul(sine(sweep(130, 50, 0.1), 0.25), perc(0.25, 0.002, 6.0))
    squelch = mul(bandpass(grains(0.18, 500, 0.006, seed=71), sweep(900, 350, 0.15), 1.2), perc(0.18, 0.002, 5.0))
    grunt_len = 0.32
    grunt = _voice(grunt_len, sweep(120, 85, grunt_len), [(600, 5.0, 1.0), (1000, 6.0, 0.6), (2400, 8.0, 0.2)],
                   seed=72, breath=0.5, rough=0.6)
    grunt = mul(drive(grunt, 2.5), adsr(grunt_len, 0.02, 0.08, 0.6, 0.18))
    return finish(reverb(mix((thud, 0.0, 1.0), (squelch, 0.0, 0.7), (grunt, 0.05, 0.6)), size=0.3, wet=0.1,
                         tail=0.2))
