"""A button tap: a soft wooden tock with a little click of the fingertip on top."""
from sound.synth import *


def render():
    body = mul(sine(sweep(720, 520, 0.05), 0.12), perc(0.12, 0.002, 7.5))
    knock = mul(modes([(1180, 0.5, 0.05), (1870, 0.3, 0.035), (2900, 0.15, 0.02)], 0.08), perc(0.08, 0.001))
    tick = mul(bandpass(white(0.02, seed=3), 4200, 1.2), perc(0.02, 0.001, 8.0))
    return finish(reverb(mix(body, (knock, 0.0, 0.6), (tick, 0.0, 0.5)), size=0.2, wet=0.08, tail=0.08))
