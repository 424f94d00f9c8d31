"""A boar killed: a shrill squeal that tears, chokes down to a wet grunt, and the heavy body dropping."""
import pathlib
import runpy
from sound.synth import *

_voice = runpy.run_path(str(pathlib.Path(__file__).with_name("_voice.py")))["voice"]

SQUEAL = 0.7  # seconds
FALL = 0.78  # seconds in: the body hits the ground


def render():
    pitch = lambda t: 240.0 + 560.0 * min(1.0, t / 0.1) - 560.0 * max(0.0, (t - 0.25) / (SQUEAL - 0.25))
    squeal = _voice(SQUEAL, pitch, [(sweep(1100, 500, SQUEAL), 5.0, 1.0), (2200, 7.0, 0.5)], seed=881, breath=0.8,
                    rough=0.8, vibrato_depth=0.9)
    squeal = mul(drive(squeal, 2.2), adsr(SQUEAL, 0.02, 0.12, 0.7, 0.3, 4.0))
    g = 0.3
    grunt = _voice(g, sweep(85, 55, g), [(400, 4.0, 1.0), (850, 5.0, 0.5)], seed=882, breath=0.6, rough=0.9,
                   vibrato_depth=1.0)
    grunt = mul(drive(grunt, 2.5), adsr(g, 0.01, 0.08, 0.5, 0.15, 4.0))
    body = mul(sine(sweep(90, 38, 0.14), 0.45), perc(0.45, 0.003, 5.0))
    weight = mul(lowpass(brown(0.35, seed=883), 420), perc(0.35, 0.003, 5.0))
    dust = mul(bandpass(grains(0.4, 80, 0.004, seed=884), 2600, 0.9), perc(0.4, 0.01, 4.0))
    sound = mix((squeal, 0.0, 1.0), (grunt, SQUEAL - 0.08, 0.8), (body, FALL, 0.85), (weight, FALL, 0.7),
                (dust, FALL + 0.02, 0.25))
    return finish(reverb(sound, size=0.3, wet=0.1, tail=0.3), fade_out=0.05)
