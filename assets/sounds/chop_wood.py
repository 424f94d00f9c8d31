"""An axe biting into a trunk: the bright crack of the edge, the hollow knock of the wood, a low thud through it."""
from sound.synth import *


def render():
    edge = mul(highpass(white(0.03, seed=21), 2500), perc(0.03, 0.0008, 9.0))
    knock = modes([(196, 1.0, 0.22), (437, 0.7, 0.16), (761, 0.45, 0.11), (1290, 0.3, 0.07), (2150, 0.15, 0.05)],
                  0.3, seed=4)
    knock = mul(knock, perc(0.3, 0.001, 7.0))
    crack = mul(bandpass(grains(0.2, 1400, 0.002, seed=22), 1900, 0.9), perc(0.2, 0.001, 6.0))
    thud = mul(lowpass(sine(sweep(110, 62, 0.12), 0.2), 400), perc(0.2, 0.002, 6.5))
    hit = drive(mix((edge, 0.0, 0.8), (knock, 0.0, 1.3), (crack, 0.004, 0.9), (thud, 0.0, 0.45)), 1.6)
    return finish(reverb(hit, size=0.4, wet=0.12, tail=0.3))
