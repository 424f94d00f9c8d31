"""Something crafted: a last wooden knock, then a warm chord of bells settles."""
import pathlib
import runpy
from sound.synth import *

_chimes = runpy.run_path(str(pathlib.Path(__file__).with_name("_chimes.py")))


def render():
    bell, knock = _chimes["bell"], _chimes["knock"]
    chord = mix((bell(1046.5, 0.9), 0.08, 0.5), (bell(1318.5, 0.85), 0.12, 0.4), (bell(1568.0, 0.8), 0.16, 0.4))
    return finish(reverb(mix((knock(111), 0.0, 0.9), chord), size=0.45, wet=0.2, tail=0.5), fade_out=0.05)
