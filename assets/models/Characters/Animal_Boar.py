"""The wild boar: low, heavy and dark, a bristled ridge down its back, a long snout with pale tusks and short legs.
It fights back when hurt: the attack lowers the head, rushes a step and tosses the tusks up into the player at the
strike, then backs off."""
import pathlib
import runpy

from model import palette as P
from model import rig as R
from model import vmath as vm

A = runpy.run_path(str(pathlib.Path(__file__).with_name("Animal_Deer.py")))

BOAR = dict(A["DEER"])
BOAR.update({
    "name": "Animal_Boar",
    "hip_y": 0.52, "shoulder_y": 0.6, "half": 0.36, "width": 0.11,
    "body_r": 0.23, "body_squash": 1.2, "belly_drop": 0.03,
    "neck": (0.0, 0.02, 0.14), "head_len": 0.36, "head_r": 0.11, "snout_r": 0.055,
    "leg_r": (0.065, 0.04, 0.03), "knee": 0.5,
    "coat": P.mix(P.WOOD_DARK, P.STONE, 0.2), "coat_dark": P.shade(P.WOOD_DARK, 0.7),
    "belly": P.mix(P.WOOD, P.WOOD_DARK, 0.5), "hoof": P.PANEL, "nose": P.mix(P.WOOD, P.DANGER, 0.2),
    "horn": P.TEXT, "tail": P.WOOD_DARK, "ears": "floppy", "antlers": False, "tusks": True, "mane": True,
    "tail_len": 0.1, "seed": 23,
})
WALK = dict(A["WALK"], period=0.7, stride=0.9, duty=0.6, lift=0.07)
RUN = dict(A["RUN"], period=0.38, stride=1.5, duty=0.32, lift=0.12,
           offsets={("rear", "L"): 0.0, ("front", "R"): 0.0, ("rear", "R"): 0.5, ("front", "L"): 0.5})
STRIKE = 0.5  # seconds into the attack at which the tusks land


def attack(rig, s, length=1.0):
    hy = rig.rest["hips"]
    keys = [(0.0, {}, hy),
            # wind-up: settles back on its haunches, head dropped low
            (0.3, {"hips": (-6, 0, 0), "neck": (35, 0, 0), "head": (15, 0, 0), "tail": (-30, 0, 0)},
             vm.add(hy, (0.0, -0.05, -0.08))),
            # strike: lunges forward and hooks the tusks upward
            (STRIKE, {"hips": (6, 0, 0), "neck": (-25, 0, 0), "head": (-25, 0, 0), "tail": (-40, 0, 0)},
             vm.add(hy, (0.0, 0.03, 0.14))),
            (0.65, {"hips": (4, 0, 0), "neck": (-15, 0, 0), "head": (-10, 0, 0), "tail": (-30, 0, 0)},
             vm.add(hy, (0.0, 0.01, 0.1))),
            # recovery: steps back into its stance
            (length, {}, hy)]
    return R.Clip("attack", length, A["keyed"](rig, keys), rate=25, loop=False, strike=STRIKE,
                  windUp=[0.0, 0.3], recovery=[0.65, length])


def idle(rig, s, length=4.0):
    """Roots about: the snout down at the ground, a snuffle, the head up to listen."""
    import math

    def pose_at(t):
        root = max(0.0, math.sin(2 * math.pi * t / length)) ** 1.2
        p = R.Pose(hips=vm.add(rig.rest["hips"], (0.0, -0.015 + 0.006 * math.sin(2 * math.pi * t / 2.0), 0.0)))
        p.turn("neck", x=25 * root, y=10 * math.sin(2 * math.pi * t / 2.0))
        p.turn("head", x=15 * root + 6 * math.sin(2 * math.pi * t / 0.5) * root, z=3 * math.sin(2 * math.pi * t))
        p.turn("tail", y=25 * math.sin(2 * math.pi * t / 0.8))
        A["stand"](rig, p)
        return p
    return R.Clip("idle", length, pose_at, rate=12)


def build():
    return A["animal_model"](BOAR, lambda rig, s: [idle(rig, s), A["walk"](rig, s, WALK), A["run"](rig, s, RUN),
                                                   attack(rig, s), A["hit"](rig, s), A["die"](rig, s)])
