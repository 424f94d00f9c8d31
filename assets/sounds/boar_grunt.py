"""An angry boar: two deep, wet grunts through the snout, the second a squealing snort as it charges."""
import pathlib
import runpy
from sound.synth import *

_voice = runpy.run_path(str(pathlib.Path(__file__).with_name("_voice.py")))["voice"]


def render():
    g1 = 0.22
    vowel = [(420, 4.0, 1.0), (900, 5.0, 0.6), (2300, 6.0, 0.2)]
    grunt = _voice(g1, sweep(95, 75, g1), vowel, seed=821, breath=0.6, rough=0.9, vibrato_depth=1.0)
    grunt = mul(drive(grunt, 2.5), adsr(g1, 0.01, 0.06, 0.6, 0.12, 4.0))
    g2 = 0.48
    squeal_pitch = lambda t: 140.0 + 520.0 * min(1.0, t / 0.15) - 200.0 * max(0.0, (t - 0.2) / (g2 - 0.2))
    squeal = _voice(g2, squeal_pitch, [(sweep(600, 1100, g2), 5.0, 1.0), (2100, 7.0, 0.5)], seed=822, breath=0.8,
                    rough=0.7, vibrato_depth=0.6)
    squeal = mul(drive(squeal, 2.0), adsr(g2, 0.02, 0.1, 0.7, 0.25, 4.0))
    snort = mul(bandpass(white(0.18, seed=823), 1400, 1.2), perc(0.18, 0.006, 5.0))
    sound = mix((grunt, 0.0, 1.0), (snort, 0.2, 0.4), (squeal, 0.26, 0.8))
    return finish(reverb(sound, size=0.3, wet=0.1, tail=0.25), fade_out=0.04)
