"""A zombie lunging: a sharp intake, then a snarl that tears out of its throat, rattling and rising, with the rush
of its body coming forward."""
import math
import pathlib
import runpy
from sound.synth import *

_voice = runpy.run_path(str(pathlib.Path(__file__).with_name("_voice.py")))["voice"]

SNARL = 0.62  # seconds
GROWL_HZ = 28.0  # the rattle of the snarl: how fast the throat flutters


def render():
    gasp = mul(bandpass(pink(0.14, seed=701), sweep(900, 1700, 0.14), 1.5), swell(0.14, 0.75))
    pitch = lambda t: 115.0 + 80.0 * min(1.0, t / 0.18) - 55.0 * max(0.0, (t - 0.25) / (SNARL - 0.25))
    vowel = [(sweep(550, 800, 0.2), 4.0, 1.0), (sweep(1300, 1250, SNARL), 5.0, 0.75), (2600, 7.0, 0.35)]
    snarl = _voice(SNARL, pitch, vowel, seed=702, breath=0.9, rough=0.9, vibrato_depth=0.5)
    grit = _voice(SNARL, lambda t: pitch(t) * 0.51, vowel, seed=704, breath=0.4, rough=1.0, vibrato_depth=0.8)
    snarl = mix(snarl, (grit, 0.0, 0.7))
    # The flutter: the throat closing and opening fast, unevenly.
    flutter = smooth_random(8.0, seed=705)
    snarl = [v * (0.55 + 0.45 * math.sin(TAU * GROWL_HZ * (i / RATE) + 2.0 * flutter(i / RATE)))
             for i, v in enumerate(snarl)]
    # Driven hard for the rasp, with the fizz the drive adds above a throat's range taken off.
    snarl = mul(lowpass(drive(snarl, 3.0), 8000), adsr(SNARL, 0.025, 0.12, 0.75, 0.28, 3.0))
    spit = mul(bandpass(grains(SNARL, 60, 0.006, seed=706), 3800, 1.0), swell(SNARL, 0.3))
    lunge = mul(lowpass(pink(0.45, seed=703), sweep(300, 1200, 0.3)), swell(0.45, 0.6))
    sound = mix((gasp, 0.0, 1.0), (snarl, 0.12, 1.0), (spit, 0.12, 0.2), (lunge, 0.1, 0.45))
    return finish(reverb(sound, size=0.3, wet=0.1, tail=0.25), fade_out=0.04)
