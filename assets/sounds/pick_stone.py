"""A pickaxe on rock: a ringing clink of iron, grit breaking away, and the dull weight of the stone."""
from sound.synth import *


def render():
    ring = modes([(2137, 1.0, 0.35), (3461, 0.6, 0.25), (5230, 0.35, 0.18), (6984, 0.2, 0.12), (1470, 0.3, 0.2)],
                 0.4, seed=8)
    ring = mul(ring, perc(0.4, 0.0005, 7.5))
    grit = mul(highpass(grains(0.3, 700, 0.003, seed=31), 1800), perc(0.3, 0.002, 5.0))
    knock = mul(lowpass(mix(sine(sweep(180, 120, 0.05), 0.12), brown(0.12, seed=32)), 700), perc(0.12, 0.001, 6.0))
    chip = mul(bandpass(white(0.015, seed=33), 5000, 0.8), perc(0.015, 0.0005, 8.0))
    hit = mix((ring, 0.0, 0.45), (grit, 0.006, 0.5), (knock, 0.0, 0.9), (chip, 0.0, 0.6))
    return finish(reverb(hit, size=0.45, wet=0.14, tail=0.35))
