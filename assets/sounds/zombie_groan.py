"""A zombie's groan: a low, rough moan that opens from "oo" to "ah" and sinks away."""
import pathlib
import runpy
from sound.synth import *

_voice = runpy.run_path(str(pathlib.Path(__file__).with_name("_voice.py")))["voice"]


def render():
    length = 1.7
    vowel = [(sweep(380, 720, 1.0), 5.0, 1.0), (sweep(800, 1150, 1.2), 6.0, 0.7), (2500, 8.0, 0.25)]
    moan = _voice(length, sweep(92, 70, length), vowel, seed=61, breath=0.6, rough=0.5, vibrato_depth=0.6)
    # A second throat a little apart in pitch thickens it into something less than one person.
    under = _voice(length, sweep(91, 68.5, length), vowel, seed=63, breath=0.3, rough=0.7, vibrato_depth=0.8)
    moan = mix(moan, (under, 0.03, 0.6))
    moan = mul(drive(moan, 2.5), adsr(length, 0.18, 0.4, 0.7, 0.6, 3.0))
    rattle = mul(bandpass(grains(length, 35, 0.02, seed=62), 300, 1.5), swell(length, 0.5))
    return finish(reverb(mix(moan, (rattle, 0.0, 0.4)), size=0.4, wet=0.12, tail=0.35), fade_out=0.05)
