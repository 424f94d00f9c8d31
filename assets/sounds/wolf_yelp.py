"""A wolf struck: a sharp, high yelp that cracks and falls, then a short whine."""
import pathlib
import runpy
from sound.synth import *

_voice = runpy.run_path(str(pathlib.Path(__file__).with_name("_voice.py")))["voice"]


def render():
    yelp_len = 0.22
    pitch = lambda t: 700.0 + 500.0 * min(1.0, t / 0.03) - 700.0 * max(0.0, (t - 0.03) / (yelp_len - 0.03))
    yelp = _voice(yelp_len, pitch, [(1100, 5.0, 1.0), (2300, 7.0, 0.6), (3600, 9.0, 0.25)], seed=861, breath=0.4,
                  rough=0.3, vibrato_depth=0.3)
    yelp = mul(drive(yelp, 1.8), adsr(yelp_len, 0.004, 0.05, 0.6, 0.1, 5.0))
    whine_len = 0.4
    whine = _voice(whine_len, sweep(620, 480, whine_len), [(900, 6.0, 1.0), (2000, 8.0, 0.4)], seed=862, breath=0.6,
                   rough=0.1, vibrato_depth=0.8)
    whine = mul(whine, adsr(whine_len, 0.05, 0.1, 0.6, 0.2, 3.0))
    return finish(reverb(mix((yelp, 0.0, 1.0), (whine, 0.22, 0.45)), size=0.3, wet=0.12, tail=0.25), fade_out=0.04)
