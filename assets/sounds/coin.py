"""Gold gained: two quick metallic tings, the second higher, with a faint jingle."""
from sound.synth import *


def ting(freq, seconds):
    partials = [(freq, 1.0, seconds), (freq * 2.41, 0.5, seconds * 0.6), (freq * 3.93, 0.3, seconds * 0.4),
                (freq * 5.8, 0.15, seconds * 0.25)]
    return mul(modes(partials, seconds, seed=1), perc(seconds, 0.001, 6.0))


def render():
    jingle = mul(highpass(grains(0.3, 60, 0.006, seed=131), 5000), perc(0.3, 0.002, 4.0))
    return finish(reverb(mix((ting(1975.5, 0.35), 0.0, 0.6), (ting(2637.0, 0.5), 0.08, 0.6), (jingle, 0.02, 0.2)),
                         size=0.3, wet=0.12, tail=0.3))
