"""A wolf's snarl as it springs: a low rippling growl that bursts into a snapping bark, teeth clacking shut."""
import math
import pathlib
import runpy
from sound.synth import *

_voice = runpy.run_path(str(pathlib.Path(__file__).with_name("_voice.py")))["voice"]


def render():
    growl_len = 0.45
    vowel = [(sweep(350, 500, growl_len), 4.0, 1.0), (1100, 6.0, 0.5), (2500, 7.0, 0.2)]
    growl = _voice(growl_len, sweep(80, 110, growl_len), vowel, seed=831, breath=0.5, rough=0.8, vibrato_depth=0.4)
    flutter = smooth_random(6.0, seed=832)
    growl = [v * (0.5 + 0.5 * math.sin(TAU * 32.0 * (i / RATE) + 1.5 * flutter(i / RATE))) for i, v in enumerate(growl)]
    growl = mul(drive(growl, 2.0), adsr(growl_len, 0.05, 0.1, 0.8, 0.1, 3.0))
    bark_len = 0.2
    bark = _voice(bark_len, sweep(320, 190, bark_len), [(800, 4.0, 1.0), (1600, 6.0, 0.7), (2900, 8.0, 0.3)], seed=833,
                  breath=0.6, rough=0.5, vibrato_depth=0.2)
    bark = mul(drive(bark, 2.5), adsr(bark_len, 0.006, 0.05, 0.5, 0.1, 5.0))
    snap = mul(highpass(white(0.04, seed=834), 2500), perc(0.04, 0.001, 8.0))
    sound = mix((growl, 0.0, 0.8), (bark, 0.42, 1.0), (snap, 0.58, 0.5))
    return finish(reverb(sound, size=0.3, wet=0.12, tail=0.25), fade_out=0.04)
