"""A potion drunk: the glass vial clinks as the stopper comes out, two gulps, and a soft shimmer of magic
rising through the body."""
import random
from sound.synth import *


def clink(seed):
    """Thin glass struck: high, clean, slightly out-of-tune partials that ring a moment."""
    glass = modes([(2380, 1.0, 0.45), (2395, 0.6, 0.4), (5630, 0.45, 0.22), (9210, 0.2, 0.12), (3710, 0.25, 0.3)],
                  0.5, seed=seed)
    tick = mul(highpass(white(0.006, seed=seed + 1), 4000), perc(0.006, 0.0002, 6.0))
    return mix(mul(glass, perc(0.5, 0.0008, 6.5)), (tick, 0.0, 0.6))


def pop(seed):
    """The stopper pulled: a hollow, rising bloop of air into the neck."""
    bloop = mul(sine(sweep(420, 900, 0.04), 0.08), perc(0.08, 0.002, 6.0))
    squeak = mul(bandpass(white(0.05, seed=seed), 1800, 3.0), swell(0.05, 0.6))
    return mix((bloop, 0.0, 1.0), (squeak, 0.0, 0.4))


def gulp(seed, rise):
    bloop = mul(sine(sweep(180 * rise, 400 * rise, 0.1), 0.15), perc(0.15, 0.012, 5.0))
    wet = mul(bandpass(grains(0.13, 280, 0.005, seed=seed), sweep(650, 1300, 0.12), 2.0), swell(0.13, 0.3))
    throat = mul(lowpass(brown(0.12, seed=seed + 1), 300), swell(0.12, 0.4))
    return mix((bloop, 0.0, 0.9), (wet, 0.0, 0.45), (throat, 0.0, 0.5))


def shimmer(seconds, seed):
    """Magic taking hold: a cloud of soft high tones swelling and rising, glints of tiny bells through it, and a
    breath of air under them."""
    rng = random.Random(seed)
    notes = [1568.0, 1760.0, 2093.0, 2349.3, 2637.0, 3136.0, 3520.0, 4186.0]
    cloud = [0.0] * frames(seconds)
    glints = [0.0] * frames(seconds)
    t = 0.0
    while t < seconds - 0.35:
        # The cloud climbs the scale as it goes, never quite in step.
        top = int(len(notes) * t / seconds)
        f = notes[min(len(notes) - 1, top + rng.randint(0, 2))] * rng.uniform(0.997, 1.003)
        size = rng.uniform(0.3, 0.5)
        tone = mul(osc("sine", vibrato(f, 6.5, 0.08), size), swell(size, 0.25))
        ring = mul(modes([(f * 2.0, 1.0, 0.25), (f * 5.4, 0.25, 0.1)], 0.25, seed=rng.randint(0, 999)),
                   perc(0.25, 0.001, 6.0))
        start = frames(t)
        level = rng.uniform(0.5, 1.0)
        for j, v in enumerate(tone):
            if start + j < len(cloud):
                cloud[start + j] += v * level
        if rng.random() < 0.5:
            glint = rng.uniform(0.3, 1.0)
            for j, v in enumerate(ring):
                if start + j < len(glints):
                    glints[start + j] += v * glint
        t += rng.uniform(0.04, 0.08)
    air = mul(bandpass(pink(seconds, seed=seed + 1), sweep(1800, 4500, seconds), 2.0), swell(seconds, 0.45))
    return mix((cloud, 0.0, 0.25), (glints, 0.0, 0.08), (air, 0.0, 0.35))


def render():
    sound = mix((clink(901), 0.0, 0.55), (pop(902), 0.12, 0.5), (gulp(903, 1.0), 0.36, 1.0),
                (gulp(905, 1.12), 0.66, 0.9), (shimmer(1.1, 907), 0.78, 0.6))
    return finish(reverb(sound, size=0.5, wet=0.16, tail=0.6), fade_out=0.08)
