"""A window opening: a breath of air that rises, and two soft plucked notes going up."""
from sound.synth import *


def render():
    air = mul(bandpass(pink(0.4, seed=11), sweep(500, 2600, 0.35), 1.4), swell(0.4, 0.55))
    low = mul(osc("triangle", 523.25, 0.5), perc(0.5, 0.004, 6.0))
    high = mul(osc("triangle", 783.99, 0.45), perc(0.45, 0.004, 6.0))
    tones = lowpass(mix((low, 0.03, 0.6), (high, 0.11, 0.5)), 3500)
    return finish(reverb(mix((air, 0.0, 0.7), tones), size=0.35, wet=0.18, tail=0.3))
