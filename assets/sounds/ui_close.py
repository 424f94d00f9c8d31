"""A window closing: the opening turned round, air falling and two notes stepping down."""
from sound.synth import *


def render():
    air = mul(bandpass(pink(0.35, seed=12), sweep(2400, 450, 0.3), 1.4), swell(0.35, 0.4))
    high = mul(osc("triangle", 783.99, 0.4), perc(0.4, 0.004, 6.5))
    low = mul(osc("triangle", 523.25, 0.45), perc(0.45, 0.004, 6.0))
    tones = lowpass(mix((high, 0.0, 0.5), (low, 0.08, 0.6)), 3200)
    return finish(reverb(mix((air, 0.0, 0.7), tones), size=0.35, wet=0.16, tail=0.25))
