"""The brute's roar as it brings its fists down: a huge, deep bellow from a chest too big for it, with a thud."""
import pathlib
import runpy
from sound.synth import *

_voice = runpy.run_path(str(pathlib.Path(__file__).with_name("_voice.py")))["voice"]


def render():
    length = 1.0
    vowel = [(sweep(450, 650, length), 4.0, 1.0), (sweep(900, 1050, length), 5.0, 0.6), (2300, 7.0, 0.2)]
    roar = _voice(length, sweep(70, 52, length), vowel, seed=841, breath=0.7, rough=0.8, vibrato_depth=0.7)
    under = _voice(length, sweep(35, 27, length), vowel, seed=842, breath=0.2, rough=1.0, vibrato_depth=0.9)
    roar = mul(drive(mix(roar, (under, 0.0, 0.7)), 3.0), adsr(length, 0.08, 0.2, 0.8, 0.45, 3.0))
    thud = mul(lowpass(brown(0.4, seed=843), 180), perc(0.4, 0.003, 6.0))
    return finish(reverb(mix((roar, 0.0, 1.0), (thud, 0.62, 0.9)), size=0.45, wet=0.14, tail=0.35), fade_out=0.05)
