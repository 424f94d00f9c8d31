"""A tree coming down: the trunk creaks as the last fibres give, leaves rush through the air, then the crash and
a patter of twigs settling."""
import math
from sound.synth import *


def creak(seconds, seed):
    # Stick and slip: a train of short pulses whose rate wanders, sounding through the trunk's hollow.
    pulse_rate = lambda t: 55 + 40 * math.sin(2.3 * t) + 25 * smooth_random(3.0, seed)(t)
    train = osc("saw", pulse_rate, seconds)
    body = formants(train, [(340, 6.0, 1.0), (880, 5.0, 0.6), (1900, 6.0, 0.25)])
    return mul(body, mul(swell(seconds, 0.7), [0.6 + 0.4 * smooth_random(6.0, seed + 1)(i / RATE) for i in
                                               range(frames(seconds))]))


def render():
    groan = creak(1.3, 41)
    rush = mul(bandpass(pink(1.0, seed=42), sweep(400, 1800, 0.9), 0.9), swell(1.0, 0.8))
    crash = mul(lowpass(brown(0.9, seed=43), sweep(900, 200, 0.5)), perc(0.9, 0.004, 5.0))
    boom = mul(sine(sweep(72, 38, 0.4), 0.7), perc(0.7, 0.004, 5.5))
    snaps = mul(bandpass(grains(0.5, 40, 0.01, seed=44), 1500, 0.7), perc(0.5, 0.002, 4.0))
    twigs = mul(bandpass(grains(1.4, 120, 0.004, seed=45), 3000, 0.8), perc(1.4, 0.05, 4.5))
    fall = mix((groan, 0.0, 0.8), (rush, 0.9, 0.5), (crash, 1.8, 0.7), (boom, 1.8, 0.4), (snaps, 1.8, 0.6),
               (twigs, 1.95, 0.35))
    return finish(reverb(drive(fall, 2.2), size=0.7, wet=0.18, tail=0.8), fade_out=0.1)
