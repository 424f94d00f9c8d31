"""A startled deer: a short, nasal bark-bleat that breaks upward, and the scuff of hooves as it shies."""
import pathlib
import runpy
from sound.synth import *

_voice = runpy.run_path(str(pathlib.Path(__file__).with_name("_voice.py")))["voice"]


def render():
    length = 0.42
    pitch = lambda t: 420.0 + 260.0 * min(1.0, t / 0.08) - 220.0 * max(0.0, (t - 0.1) / (length - 0.1))
    vowel = [(sweep(700, 950, length), 6.0, 1.0), (1900, 8.0, 0.6), (3200, 9.0, 0.25)]
    bleat = _voice(length, pitch, vowel, seed=811, breath=0.5, rough=0.15, vibrato_depth=0.4)
    bleat = mul(bleat, adsr(length, 0.012, 0.08, 0.7, 0.2, 4.0))
    scuff = mul(bandpass(pink(0.25, seed=812), 1800, 0.8), perc(0.25, 0.004, 5.0))
    return finish(reverb(mix((bleat, 0.0, 1.0), (scuff, 0.05, 0.35)), size=0.35, wet=0.12, tail=0.3), fade_out=0.04)
