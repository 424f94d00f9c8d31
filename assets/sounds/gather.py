"""Gathering by hand: two sweeps of the hands through grass and leaves, the blades hissing against each other,
dry leaves crackling and a stem or two snapping."""
from sound.synth import *


def sweep_through(seconds, seed, bright):
    """One pass of the hands: a swish of blades over a crackle of leaves, both swelling with the motion."""
    hiss = mul(bandpass(pink(seconds, seed=seed), sweep(2600 * bright, 4200 * bright, seconds), 0.9),
               swell(seconds, 0.4))
    crackle = mul(bandpass(grains(seconds, 700, 0.0025, seed=seed + 1), 3300 * bright, 0.8), swell(seconds, 0.45))
    leaves = mul(bandpass(grains(seconds, 160, 0.006, seed=seed + 2), 1500 * bright, 1.0), swell(seconds, 0.5))
    body = mul(lowpass(pink(seconds, seed=seed + 3), 600), swell(seconds, 0.4))
    sound = mix((hiss, 0.0, 0.6), (crackle, 0.0, 1.0), (leaves, 0.0, 0.8), (body, 0.0, 0.25))
    # Fingers catch on clumps and let go: the rustle comes in uneven surges, not as a steady hiss.
    surge = smooth_random(22.0, seed=seed + 4)
    return [v * (0.45 + 0.55 * abs(surge(i / RATE))) * 1.6 for i, v in enumerate(sound)]


def snap(seed, pitch):
    """A green stem breaking: a tight click with a little woody ring."""
    click = mul(bandpass(white(0.012, seed=seed), 3500, 1.2), perc(0.012, 0.0004, 6.0))
    ring = mul(modes([(pitch, 1.0, 0.03), (pitch * 2.6, 0.5, 0.02)], 0.04, seed=seed), perc(0.04, 0.0005, 6.0))
    return mix((click, 0.0, 1.0), (ring, 0.0, 0.4))


def render():
    sound = mix((sweep_through(0.34, 801, 1.0), 0.0, 1.0), (sweep_through(0.38, 811, 0.8), 0.31, 0.9),
                (snap(821, 1700), 0.2, 0.45), (snap(822, 1400), 0.55, 0.35))
    # A touch of saturation rounds the odd loud crackle, so the rustle as a whole can sit at full loudness.
    return finish(reverb(drive(sound, 1.4), size=0.2, wet=0.06, tail=0.12), fade_out=0.03)
