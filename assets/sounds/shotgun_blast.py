"""A shotgun blast: a broad, heavy boom with a rough roar of gas behind it, a deep room tail, and the pump racked
back and forward as it dies away."""
from sound.synth import *


def clack(seed, pitch):
    """A steel part slamming home: a click of noise on a few hard, short partials."""
    metal = modes([(pitch, 1.0, 0.05), (pitch * 1.73, 0.7, 0.04), (pitch * 2.91, 0.4, 0.025),
                   (pitch * 0.45, 0.5, 0.06)], 0.08, seed=seed)
    click = mul(bandpass(white(0.02, seed=seed + 1), 4000, 0.9), perc(0.02, 0.0004, 7.0))
    return mix(mul(metal, perc(0.08, 0.0006, 6.0)), (click, 0.0, 1.5))


def rack(seed):
    """The fore-end pulled back and pushed forward: a sliding rasp and a clack at each end."""
    slide = mul(bandpass(grains(0.09, 900, 0.002, seed=seed), 2200, 1.2), swell(0.09, 0.5))
    return mix((clack(seed + 1, 1900), 0.0, 1.0), (slide, 0.01, 0.5), (slide, 0.19, 0.4),
               (clack(seed + 3, 2300), 0.17, 0.8), (clack(seed + 5, 1600), 0.28, 1.1))


def render():
    crack = mul(highpass(white(0.02, seed=301), 1200), perc(0.02, 0.0004, 6.0))
    roar = mul(bandpass(pink(0.25, seed=302), sweep(1400, 500, 0.2), 0.6), perc(0.25, 0.0008, 5.5))
    boom = mul(sine(sweep(130, 45, 0.12), 0.35), perc(0.35, 0.001, 5.5))
    blast = mul(lowpass(pink(0.4, seed=303), sweep(3500, 250, 0.3)), perc(0.4, 0.001, 5.5))
    thud = mul(lowpass(brown(0.25, seed=304), 350), perc(0.25, 0.001, 5.0))
    shot = mix((crack, 0.0, 1.6), (roar, 0.0, 3.2), (boom, 0.0, 0.7), (blast, 0.0, 1.6), (thud, 0.0, 0.35))
    shot = drive(shot, 2.4)
    tail = mul(lowpass(pink(1.2, seed=305), sweep(1500, 250, 1.0)), perc(1.2, 0.01, 5.0))
    slap = lowpass(shot, 1800)
    body = mix(shot, (tail, 0.015, 0.35), (slap, 0.06, 0.3), (slap, 0.11, 0.18), (slap, 0.19, 0.08))
    body = reverb(body, size=0.6, wet=0.2, tail=0.7)
    return finish(mix(body, (rack(306), 0.62, 0.22)), fade_out=0.06)
