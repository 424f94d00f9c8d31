"""A campfire, looping: the soft roar of the flames, crackles of sap and the odd louder pop."""
from sound.synth import *

LOOP = 6.0  # seconds


def render():
    length = LOOP + 0.5
    roar = mul(lowpass(brown(length, seed=151), 350),
               [0.7 + 0.3 * smooth_random(1.5, 152)(i / RATE) for i in range(frames(length))])
    hiss = lowpass(highpass(pink(length, seed=153), 2500), 6000)
    crackle = bandpass(grains(length, 25, 0.004, seed=154), 2800, 0.6)
    pops = bandpass(grains(length, 2.5, 0.012, seed=155), 1200, 0.9)
    fire = mix((roar, 0.0, 0.4), (hiss, 0.0, 0.04), (crackle, 0.0, 0.9), (pops, 0.0, 0.7))
    # Squeezed hard: the pops stay sharp but no longer tower over the bed of the fire.
    top = peak(fire)
    fire = drive([v / top for v in fire], 3.5)
    return finish_loop(fire, LOOP, overlap=0.5, rms_db=-20.0)
