"""A zombie's death: a last moan that gurgles in its throat and sinks, then the body hitting the ground, a knee
and then the rest, with a slap of cloth."""
import pathlib
import random
import runpy
from sound.synth import *

_voice = runpy.run_path(str(pathlib.Path(__file__).with_name("_voice.py")))["voice"]

MOAN = 1.35  # seconds
FALL = 1.05  # seconds in: the body reaches the ground


def gurgle(seconds, seed):
    """Liquid in the throat: bubbles of a few milliseconds whose pitch rises as each one bursts."""
    rng = random.Random(seed)
    out = [0.0] * frames(seconds)
    t = 0.05
    while t < seconds - 0.06:
        size = rng.uniform(0.018, 0.04)
        f0 = rng.uniform(280, 520)
        blob = mul(sine(sweep(f0, f0 * rng.uniform(1.5, 2.2), size), size), perc(size, 0.003, 5.0))
        start = frames(t)
        level = rng.uniform(0.4, 1.0)
        for j, v in enumerate(blob):
            if start + j < len(out):
                out[start + j] += v * level
        t += rng.uniform(0.025, 0.07)
    return out


def render():
    vowel = [(sweep(720, 380, MOAN), 5.0, 1.0), (sweep(1150, 800, MOAN), 6.0, 0.65), (2400, 8.0, 0.22)]
    moan = _voice(MOAN, sweep(105, 52, MOAN), vowel, seed=601, breath=0.5, rough=0.8, vibrato_depth=0.9)
    under = _voice(MOAN, sweep(103, 50, MOAN), vowel, seed=603, breath=0.3, rough=0.9, vibrato_depth=1.2)
    moan = mul(drive(mix(moan, (under, 0.02, 0.55)), 2.5), adsr(MOAN, 0.06, 0.3, 0.65, 0.7, 3.0))
    # Liquid rising in the throat chokes the voice off and on, more as it goes.
    choke = smooth_random(17.0, seed=608)
    moan = [v * (1.0 - 0.75 * (i / len(moan)) * (0.5 + 0.5 * choke(i / RATE))) for i, v in enumerate(moan)]
    # The throat fills: the gurgle grows as the voice fails.
    bubbles = mul(bandpass(gurgle(MOAN, 602), 700, 0.8), swell(MOAN, 0.65))
    rattle = mul(bandpass(grains(MOAN, 45, 0.015, seed=604), 350, 1.5), swell(MOAN, 0.6))
    knee = mul(lowpass(sine(sweep(110, 60, 0.06), 0.14), 400), perc(0.14, 0.002, 6.0))
    body = mul(sine(sweep(95, 42, 0.12), 0.4), perc(0.4, 0.003, 5.5))
    weight = mul(lowpass(brown(0.3, seed=605), 450), perc(0.3, 0.003, 5.0))
    cloth = mul(bandpass(pink(0.15, seed=606), 1600, 0.8), perc(0.15, 0.004, 5.0))
    dust = mul(bandpass(grains(0.5, 90, 0.004, seed=607), 2800, 0.9), perc(0.5, 0.01, 4.0))
    sound = mix((moan, 0.0, 1.0), (bubbles, 0.0, 2.2), (rattle, 0.0, 0.35), (knee, FALL - 0.12, 0.6),
                (body, FALL, 0.75), (weight, FALL, 0.7), (cloth, FALL, 0.35), (dust, FALL + 0.02, 0.25))
    return finish(reverb(sound, size=0.4, wet=0.12, tail=0.4), fade_out=0.06)
