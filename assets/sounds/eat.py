"""Eating: three crisp bites and the chewing in between."""
from sound.synth import *


def bite(seed):
    crunch = mul(bandpass(grains(0.14, 1600, 0.0018, seed=seed), 2600, 0.7), perc(0.14, 0.003, 4.5))
    jaw = mul(lowpass(brown(0.1, seed=seed + 1), 350), perc(0.1, 0.004, 5.0))
    return mix((drive(crunch, 3.0), 0.0, 1.0), (jaw, 0.0, 0.4))


def chew(seed):
    return mul(bandpass(grains(0.12, 400, 0.004, seed=seed), 1300, 1.0), swell(0.12, 0.4))


def render():
    return finish(mix((bite(91), 0.0, 1.0), (chew(92), 0.2, 0.35), (bite(93), 0.38, 0.85), (chew(94), 0.55, 0.3),
                      (bite(95), 0.72, 0.8), (chew(96), 0.9, 0.3)), fade_out=0.03)
