"""The grey wolf: lean and long-legged, grey over a pale belly and muzzle, pointed ears and a long bushy tail
carried low. It hunts in the open: the attack crouches, springs and snaps its jaws at the strike."""
import math
import pathlib
import runpy

from model import palette as P
from model import rig as R
from model import vmath as vm

A = runpy.run_path(str(pathlib.Path(__file__).with_name("Animal_Deer.py")))

WOLF = dict(A["DEER"])
WOLF.update({
    "name": "Animal_Wolf",
    "hip_y": 0.66, "shoulder_y": 0.72, "half": 0.36, "width": 0.085,
    "body_r": 0.16, "body_squash": 1.3, "belly_drop": 0.0,
    "neck": (0.0, 0.14, 0.16), "head_len": 0.3, "head_r": 0.085, "snout_r": 0.04,
    "leg_r": (0.06, 0.036, 0.03), "knee": 0.52,
    "coat": P.shade(P.STONE, 0.8), "coat_dark": P.shade(P.STONE, 0.5), "belly": P.mix(P.TEXT, P.STONE, 0.4),
    "hoof": P.shade(P.STONE, 0.35), "nose": P.PANEL, "eyes": P.GOLD, "tail": P.shade(P.STONE, 0.8),
    "ears": "pointed", "antlers": False, "tusks": False, "mane": False, "jaw": True, "tail_len": 0.4, "seed": 25,
})
WALK = dict(A["WALK"], period=0.65, stride=1.1, duty=0.6, lift=0.08)
RUN = dict(A["RUN"], period=0.42, stride=2.2, duty=0.3, lift=0.16)
STRIKE = 0.4  # seconds into the attack at which the jaws close


def attack(rig, s, length=0.9):
    hy = rig.rest["hips"]
    keys = [(0.0, {}, hy),
            # wind-up: crouches low, head level and forward
            (0.22, {"hips": (-4, 0, 0), "neck": (25, 0, 0), "head": (-10, 0, 0), "tail": (-10, 0, 0)},
             vm.add(hy, (0.0, -0.08, -0.06))),
            # strike: springs forward, neck stretched, jaws at the target
            (STRIKE, {"hips": (-8, 0, 0), "spine": (4, 0, 0), "neck": (5, 0, 0), "head": (-5, 0, 0), "tail": (-25, 0, 0)},
             vm.add(hy, (0.0, 0.06, 0.2))),
            (0.55, {"hips": (-2, 0, 0), "neck": (10, 0, 0), "head": (5, 0, 0), "tail": (-20, 0, 0)},
             vm.add(hy, (0.0, 0.02, 0.14))),
            # recovery: back to the stance, ready again
            (length, {}, hy)]
    return R.Clip("attack", length, A["keyed"](rig, keys), rate=25, loop=False, strike=STRIKE,
                  windUp=[0.0, 0.22], recovery=[0.55, length])


def idle(rig, s, length=4.0):
    """Stands watchful: head low and turning, ears up, the tail swaying, a sniff at the air."""
    def pose_at(t):
        p = R.Pose(hips=vm.add(rig.rest["hips"], (0.0, -0.02 + 0.006 * math.sin(2 * math.pi * t / 2.0), 0.0)))
        p.turn("spine", x=1.5 * math.sin(2 * math.pi * t / 2.0))
        p.turn("neck", x=10 + 6 * math.sin(2 * math.pi * t / length), y=25 * math.sin(2 * math.pi * t / length))
        p.turn("head", x=-8 * max(0.0, math.sin(2 * math.pi * t / 2.0)) ** 3, z=5 * math.sin(2 * math.pi * t / length))
        p.turn("tail", x=20, y=12 * math.sin(2 * math.pi * t / 2.0))
        A["stand"](rig, p)
        return p
    return R.Clip("idle", length, pose_at, rate=12)


def build():
    return A["animal_model"](WOLF, lambda rig, s: [idle(rig, s), A["walk"](rig, s, WALK), A["run"](rig, s, RUN),
                                                   attack(rig, s), A["hit"](rig, s), A["die"](rig, s)])
