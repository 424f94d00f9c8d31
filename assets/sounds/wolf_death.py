"""A wolf killed: a yelp that breaks into a long, falling whimper, and the body slumping into the grass."""
import pathlib
import runpy
from sound.synth import *

_voice = runpy.run_path(str(pathlib.Path(__file__).with_name("_voice.py")))["voice"]

FALL = 0.7  # seconds in: the body reaches the ground


def render():
    yelp_len = 0.2
    pitch = lambda t: 760.0 + 420.0 * min(1.0, t / 0.03) - 600.0 * max(0.0, (t - 0.03) / (yelp_len - 0.03))
    yelp = _voice(yelp_len, pitch, [(1100, 5.0, 1.0), (2300, 7.0, 0.6), (3600, 9.0, 0.25)], seed=891, breath=0.4,
                  rough=0.35, vibrato_depth=0.3)
    yelp = mul(drive(yelp, 1.8), adsr(yelp_len, 0.004, 0.05, 0.6, 0.1, 5.0))
    whimper_len = 0.85
    whimper = _voice(whimper_len, sweep(560, 300, whimper_len), [(850, 6.0, 1.0), (1900, 8.0, 0.4)], seed=892,
                     breath=0.8, rough=0.15, vibrato_depth=1.6)
    whimper = mul(whimper, adsr(whimper_len, 0.04, 0.15, 0.55, 0.5, 3.0))
    body = mul(sine(sweep(110, 48, 0.1), 0.32), perc(0.32, 0.003, 5.5))
    fur = mul(bandpass(pink(0.25, seed=893), 1500, 0.8), perc(0.25, 0.004, 5.0))
    sound = mix((yelp, 0.0, 1.0), (whimper, 0.18, 0.6), (body, FALL, 0.65), (fur, FALL, 0.35))
    return finish(reverb(sound, size=0.3, wet=0.12, tail=0.3), fade_out=0.05)
