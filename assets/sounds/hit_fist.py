"""A punch landing: a heavy low thump with the slap of a knuckle on it."""
from sound.synth import *


def render():
    thump = mul(sine(sweep(150, 55, 0.09), 0.22), perc(0.22, 0.002, 6.0))
    body = mul(lowpass(brown(0.12, seed=51), 500), perc(0.12, 0.001, 6.0))
    slap = mul(bandpass(white(0.05, seed=52), 1500, 0.9), perc(0.05, 0.0008, 7.0))
    return finish(reverb(drive(mix((thump, 0.0, 1.0), (body, 0.0, 0.6), (slap, 0.0, 0.7)), 2.0), size=0.25,
                         wet=0.08, tail=0.15))
