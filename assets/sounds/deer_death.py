"""A deer brought down: a long bleat that cracks and sinks into a broken breath, then its body folding onto the
ground, the legs kicking once through the grass."""
import pathlib
import runpy
from sound.synth import *

_voice = runpy.run_path(str(pathlib.Path(__file__).with_name("_voice.py")))["voice"]

CRY = 0.8  # seconds
FALL = 0.62  # seconds in: the body reaches the ground


def render():
    pitch = lambda t: 520.0 + 180.0 * min(1.0, t / 0.06) - 420.0 * max(0.0, (t - 0.08) / (CRY - 0.08))
    vowel = [(sweep(900, 600, CRY), 6.0, 1.0), (sweep(2000, 1500, CRY), 8.0, 0.55), (3100, 9.0, 0.2)]
    cry = _voice(CRY, pitch, vowel, seed=871, breath=0.7, rough=0.35, vibrato_depth=1.4)
    cry = mul(cry, adsr(CRY, 0.015, 0.12, 0.6, 0.45, 3.0))
    # The breath gives out in catches.
    catch = smooth_random(11.0, seed=872)
    cry = [v * (1.0 - 0.6 * (i / len(cry)) * (0.5 + 0.5 * catch(i / RATE))) for i, v in enumerate(cry)]
    body = mul(sine(sweep(120, 55, 0.1), 0.35), perc(0.35, 0.003, 5.5))
    weight = mul(lowpass(brown(0.28, seed=873), 500), perc(0.28, 0.003, 5.0))
    kick = mul(bandpass(pink(0.22, seed=874), 1900, 0.8), perc(0.22, 0.005, 5.0))
    sound = mix((cry, 0.0, 1.0), (body, FALL, 0.7), (weight, FALL, 0.6), (kick, FALL + 0.18, 0.35))
    return finish(reverb(sound, size=0.35, wet=0.12, tail=0.35), fade_out=0.05)
