"""Picking something up: a rustle from the ground and a bright two-note chime into the bag."""
from sound.synth import *


def bell(freq, seconds):
    return modes([(freq, 1.0, seconds), (freq * 2.0, 0.35, seconds * 0.6), (freq * 3.01, 0.12, seconds * 0.35)],
                 seconds)


def render():
    rustle = mul(bandpass(grains(0.12, 260, 0.004, seed=5), 2600, 0.8), swell(0.12, 0.3))
    chime = mix((mul(bell(1318.5, 0.3), perc(0.3, 0.003)), 0.04, 0.6),
                (mul(bell(1975.5, 0.4), perc(0.4, 0.003)), 0.11, 0.5))
    return finish(reverb(mix((rustle, 0.0, 0.8), chime), size=0.3, wet=0.15, tail=0.25))
