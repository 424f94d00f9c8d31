"""Drinking: three gulps, the throat's bloop rising in each, a little splash of water first."""
from sound.synth import *


def gulp(seed):
    bloop = mul(sine(sweep(190, 430, 0.1), 0.16), perc(0.16, 0.012, 5.0))
    wet = mul(bandpass(grains(0.14, 300, 0.005, seed=seed), sweep(700, 1400, 0.12), 2.0), swell(0.14, 0.3))
    throat = mul(lowpass(brown(0.12, seed=seed + 1), 300), swell(0.12, 0.4))
    return mix((bloop, 0.0, 0.9), (wet, 0.0, 0.4), (throat, 0.0, 0.6))


def render():
    splash = mul(bandpass(grains(0.25, 500, 0.004, seed=100), 2200, 0.8), perc(0.25, 0.01, 4.0))
    sound = mix((splash, 0.0, 0.3), (gulp(101), 0.15, 1.0), (gulp(102), 0.48, 0.9), (gulp(103), 0.8, 0.85))
    return finish(reverb(sound, size=0.2, wet=0.08, tail=0.15))
