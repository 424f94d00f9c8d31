"""A building finished: two hammer blows on timber, then bells climbing a bright major arpeggio."""
import pathlib
import runpy
from sound.synth import *

_chimes = runpy.run_path(str(pathlib.Path(__file__).with_name("_chimes.py")))


def render():
    bell, knock = _chimes["bell"], _chimes["knock"]
    blows = mix((knock(121, 180), 0.0, 1.0), (knock(122, 175), 0.22, 0.9))
    notes = [523.25, 659.25, 783.99, 1046.5]
    arp = mix(*[(bell(f, 1.2 - 0.15 * i, 0.8), 0.5 + 0.1 * i, 0.45) for i, f in enumerate(notes)])
    shimmer = mul(highpass(pink(1.2, seed=123), 6000), swell(1.2, 0.3))
    return finish(reverb(mix(blows, arp, (shimmer, 0.55, 0.05)), size=0.6, wet=0.22, tail=0.8), fade_out=0.1)
