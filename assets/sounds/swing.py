"""A weapon swung hard through the air: a whoosh that rises as the blade comes past and falls away behind it, a
low push of air under it and a thin whistle off the edge."""
import math
from sound.synth import *

LENGTH = 0.42  # seconds
NEAREST = 0.4  # of the way through: the blade is nearest, fastest and brightest a little before the middle


def bump(t):
    """0 at the ends of the swing, 1 where the blade passes closest, smooth both ways."""
    f = min(1.0, max(0.0, t / LENGTH))
    g = f / NEAREST if f < NEAREST else (1.0 - f) / (1.0 - NEAREST)
    return 0.5 - 0.5 * math.cos(math.pi * g)


def render():
    rush = mul(bandpass(pink(LENGTH, seed=501), lambda t: 450.0 + 2100.0 * bump(t), 1.4), swell(LENGTH, 0.42))
    # Air tumbling off the blade: the rush wavers quickly in level.
    wobble = smooth_random(38.0, seed=504)
    rush = [v * (1.0 + 0.3 * wobble(i / RATE)) for i, v in enumerate(rush)]
    air = mul(lowpass(pink(LENGTH, seed=502), lambda t: 250.0 + 700.0 * bump(t)), swell(LENGTH, 0.4))
    whistle = mul(bandpass(white(LENGTH, seed=503), lambda t: 1800.0 + 2600.0 * bump(t), 9.0), swell(LENGTH, 0.45))
    return finish(reverb(mix((rush, 0.0, 1.0), (air, 0.0, 0.55), (whistle, 0.0, 0.9)), size=0.2, wet=0.06,
                         tail=0.12), fade_out=0.03)
