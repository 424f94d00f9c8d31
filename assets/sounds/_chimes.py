"""Shared by the reward sounds: a soft bell (a struck bar's partials, the upper ones dying first)."""
from sound.synth import *


def bell(freq, seconds, bright=1.0):
    partials = [(freq, 1.0, seconds), (freq * 2.0, 0.4 * bright, seconds * 0.55),
                (freq * 2.76, 0.25 * bright, seconds * 0.4), (freq * 5.4, 0.1 * bright, seconds * 0.2)]
    return mul(modes(partials, seconds), perc(seconds, 0.002, 6.0))


def knock(seed, pitch=240):
    wood = modes([(pitch, 1.0, 0.12), (pitch * 2.3, 0.5, 0.08), (pitch * 4.1, 0.25, 0.05)], 0.16, seed=seed)
    tap = mul(bandpass(white(0.02, seed=seed), 2500, 1.0), perc(0.02, 0.001, 8.0))
    return mix(mul(wood, perc(0.16, 0.001, 6.0)), (tap, 0.0, 0.4))
