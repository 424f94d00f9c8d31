"""The bloater heaving: a thick, bubbling retch from a swollen gut, wet pops and a sour hiss."""
import math
import pathlib
import random
import runpy
from sound.synth import *

_voice = runpy.run_path(str(pathlib.Path(__file__).with_name("_voice.py")))["voice"]


def render():
    length = 0.9
    vowel = [(sweep(300, 550, length), 4.0, 1.0), (800, 5.0, 0.6), (2200, 7.0, 0.15)]
    retch = _voice(length, sweep(85, 65, length), vowel, seed=851, breath=0.5, rough=1.0, vibrato_depth=1.2)
    churn = smooth_random(9.0, seed=852)
    retch = [v * (0.6 + 0.4 * math.sin(TAU * 11.0 * (i / RATE) + 2.5 * churn(i / RATE))) for i, v in enumerate(retch)]
    retch = mul(drive(retch, 2.0), adsr(length, 0.06, 0.15, 0.75, 0.35, 3.0))
    rng = random.Random(853)
    pops = silence(length)
    for _ in range(9):  # bubbles bursting: short rising blips
        at = int(rng.uniform(0.05, length - 0.08) * RATE)
        f = rng.uniform(250, 600)
        blip = mul(sine(sweep(f, f * 1.8, 0.04), 0.04), perc(0.04, 0.002, 6.0))
        for k, v in enumerate(blip):
            if at + k < len(pops):
                pops[at + k] += v * rng.uniform(0.4, 0.9)
    hiss = mul(bandpass(white(length, seed=854), 3000, 0.8), swell(length, 0.7))
    sound = mix((retch, 0.0, 1.0), (pops, 0.0, 0.5), (hiss, 0.0, 0.15))
    return finish(reverb(sound, size=0.35, wet=0.12, tail=0.3), fade_out=0.04)
