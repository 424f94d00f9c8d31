"""Wind over open fields, looping: a steady breath that swells into slow gusts and whistles faintly in the grass."""
import math
from sound.synth import *

LOOP = 10.0  # seconds


def render():
    length = LOOP + 1.0
    # Gusts rise and fall on whole cycles of the loop, so the fold only has to hide the noise, not the swell.
    gust = lambda t: 0.55 + 0.25 * math.sin(2 * math.pi * t / LOOP) + 0.2 * math.sin(2 * math.pi * 3 * t / LOOP + 1)
    centre = lambda t: 500 + 450 * gust(t)
    body = bandpass(pink(length, seed=161), centre, 0.8)
    whistle = bandpass(white(length, seed=162), lambda t: 1500 + 700 * gust(t), 9.0)
    rumble = lowpass(brown(length, seed=163), 140)
    level = [gust(i / RATE) for i in range(frames(length))]
    wind = mix(mul(body, level), (mul(whistle, [g * g for g in level]), 0.0, 0.35), (rumble, 0.0, 0.3))
    return finish_loop(wind, LOOP, overlap=1.0, rms_db=-22.0)
