"""One step on grass: a soft heel thump under a crunch of stems."""
from sound.synth import *


def step(seed, tone):
    thump = mul(lowpass(brown(0.09, seed=seed), 260), perc(0.09, 0.004, 5.0))
    crunch = grains(0.16, 900, 0.0025, seed=seed + 100)
    crunch = mul(bandpass(highpass(crunch, 900), tone, 0.7), swell(0.16, 0.25))
    swish = mul(bandpass(pink(0.14, seed=seed + 200), tone * 1.6, 1.0), swell(0.14, 0.35))
    return finish(drive(mix((thump, 0.0, 0.45), (crunch, 0.01, 0.9), (swish, 0.0, 0.35)), 2.0), rms_db=-20.0)
