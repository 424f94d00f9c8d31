"""Shared by the voices: a throat (a buzzing, wavering pitch) through vowel formants with breath on it."""
from sound.synth import *


def voice(seconds, pitch_hz, vowel, seed, breath=0.3, rough=0.0, vibrato_depth=0.3):
    """vowel: formant peaks (hertz, q, gain), hertz may sweep."""
    throat = osc("saw", vibrato(pitch_hz, 5.0, vibrato_depth, jitter=1.5, seed=seed), seconds)
    if rough:
        # An uneven, wet throat: the buzz is shaken by fast noise.
        wobble = lowpass(white(seconds, seed=seed + 1), 60)
        throat = [v * (1.0 + rough * 8.0 * w) for v, w in zip(throat, wobble)]
    air = highpass(pink(seconds, seed=seed + 2), 700)
    return formants(mix(throat, (air, 0.0, breath)), vowel)
