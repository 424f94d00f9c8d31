"""A pistol shot: the sharp crack of the muzzle, a tight punchy body, the slide's metal clack, and a short tail
thrown back by the nearby walls and trees."""
from sound.synth import *


def render():
    crack = mul(highpass(white(0.015, seed=201), 1500), perc(0.015, 0.0003, 7.0))
    pop = mul(bandpass(white(0.08, seed=202), 1200, 0.7), perc(0.08, 0.0005, 6.5))
    snap = mul(bandpass(white(0.05, seed=206), 3200, 0.9), perc(0.05, 0.0004, 7.0))
    thump = mul(sine(sweep(200, 70, 0.05), 0.12), perc(0.12, 0.0008, 6.5))
    blast = mul(lowpass(pink(0.18, seed=203), sweep(3000, 400, 0.1)), perc(0.18, 0.0008, 6.5))
    slide = mul(modes([(2650, 1.0, 0.05), (4120, 0.6, 0.035), (6330, 0.35, 0.02), (1480, 0.4, 0.06)], 0.07,
                      seed=204), perc(0.07, 0.0005, 6.0))
    shot = mix((crack, 0.0, 2.2), (pop, 0.0, 4.0), (snap, 0.0, 2.5), (thump, 0.0, 0.5), (blast, 0.0, 1.2),
               (slide, 0.035, 0.12))
    shot = drive(shot, 2.0)
    # The gas rushing out and what the surroundings give back: darker the later it comes.
    tail = mul(lowpass(pink(0.6, seed=205), sweep(2200, 400, 0.5)), perc(0.6, 0.004, 5.5))
    slap = lowpass(shot, 2500)
    body = mix(shot, (tail, 0.01, 0.3), (slap, 0.045, 0.25), (slap, 0.083, 0.12))
    return finish(reverb(body, size=0.45, wet=0.16, tail=0.45), fade_out=0.05)
