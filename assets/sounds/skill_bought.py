"""A skill learned: a quick, bright run of plucked strings and bells up the scale, lifted by a rising rush of air,
landing on a ringing chord with a glint on top."""
import pathlib
import runpy
from sound.synth import *

_chimes = runpy.run_path(str(pathlib.Path(__file__).with_name("_chimes.py")))

RUN = [587.33, 659.25, 739.99, 880.0, 987.77, 1174.66]  # D major, five notes up to the octave
STEP = 0.045  # seconds between the run's notes
LANDING = [587.33, 880.0, 1174.66, 1479.98]  # the chord it lands on


def render():
    bell = _chimes["bell"]
    run = mix(*[(mix(pluck(f, 0.5, bright=0.5, decay=0.6, seed=1001 + i), (bell(f * 2.0, 0.35, 0.6), 0.0, 0.25)),
                 STEP * i, 0.45 + 0.05 * i) for i, f in enumerate(RUN)])
    # Plucked with a fingertip rather than a pick: no scratch on the strings.
    run = lowpass(run, 7000)
    land_at = STEP * len(RUN)
    chord = mix(*[(pluck(f, 1.2, bright=0.45, decay=1.8, seed=1011 + i), 0.02 * i, 0.3) for i, f in
                  enumerate(LANDING)])
    chord = lowpass(chord, 7000)
    bells = mix(*[(bell(f * 2.0, 1.1, 1.2), 0.0, 0.35) for f in LANDING[1:]])
    rise = mul(bandpass(pink(land_at + 0.1, seed=1021), sweep(900, 6000, land_at + 0.1), 1.3),
               swell(land_at + 0.1, 0.85))
    glint = mul(highpass(grains(0.5, 45, 0.008, seed=1022), 6000), perc(0.5, 0.004, 4.0))
    sound = mix((run, 0.0, 1.0), (rise, 0.0, 0.35), (chord, land_at, 1.0), (bells, land_at, 1.0),
                (glint, land_at, 0.3))
    return finish(reverb(sound, size=0.55, wet=0.18, tail=0.5), fade_out=0.1)
