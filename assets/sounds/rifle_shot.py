"""A rifle shot: the whip-crack of a fast round, a hard, bright report, and the echo rolling back off the far
hills for a second after."""
from sound.synth import *


def render():
    # The round outruns its own sound: a single sharp pressure wave before the muzzle's blast.
    size = frames(0.004)
    wave = highpass(fade([1.0 - 2.0 * i / size for i in range(size)], 0.0002, 0.0002), 600)
    crack = mul(highpass(white(0.01, seed=401), 3000), perc(0.01, 0.0002, 7.5))
    report = mul(bandpass(white(0.12, seed=402), 1800, 0.6), perc(0.12, 0.0004, 7.0))
    bark = mul(bandpass(white(0.1, seed=406), 700, 0.9), perc(0.1, 0.0005, 6.5))
    thump = mul(sine(sweep(170, 60, 0.07), 0.18), perc(0.18, 0.0008, 6.0))
    blast = mul(lowpass(pink(0.25, seed=403), sweep(5000, 500, 0.15)), perc(0.25, 0.0008, 6.5))
    shot = mix((wave, 0.0, 0.9), (crack, 0.001, 2.6), (report, 0.001, 4.0), (bark, 0.001, 2.5),
               (thump, 0.001, 0.45), (blast, 0.001, 1.1))
    shot = drive(shot, 2.2)
    # Far away, the hills give it back late, low and smeared, more than once.
    far = reverb(lowpass(shot, 1200), size=0.9, damp=0.6, wet=1.0, tail=0.6)
    roll = mul(lowpass(pink(1.6, seed=404), sweep(900, 200, 1.4)), mul(swell(1.6, 0.12), perc(1.6, 0.2, 3.5)))
    body = mix(shot, (roll, 0.05, 0.18), (far, 0.21, 0.2), (far, 0.47, 0.12), (far, 0.8, 0.06))
    return finish(reverb(body, size=0.5, wet=0.12, tail=0.5), fade_out=0.1)
