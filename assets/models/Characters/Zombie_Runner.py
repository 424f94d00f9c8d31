"""The runner: a thin, long-limbed zombie in a rust-red hooded top, bald and wide-eyed, that sprints at the player
and rakes with quick blows."""
import math
import pathlib
import runpy

from model import palette as P
from model import rig as R

S = runpy.run_path(str(pathlib.Path(__file__).with_name("Zombie_Shambler.py")))
Z = S["ZOMBIE"]

STYLE = dict(Z["STYLE"], jacket=P.mix(P.DANGER, P.WOOD_DARK, 0.45), jacket_trim=P.shade(P.WOOD_DARK, 0.9),
             trousers=P.shade(P.PANEL_RAISED, 1.1), skin=P.mix(P.ZOMBIE_SKIN, P.SNOW, 0.25), hair_style="bald",
             sleeves="long", shoulders=0.19, waist=0.13, chest_depth=0.11, limb=0.92, seed=11)


RUN_PERIOD, RUN_STRIDE = 0.55, 2.4  # a headlong sprint, 4.4 m/s


def sprint(rig):
    """Thrown forward at a sprint, long strides with a flight between them, arms flailing out in front."""
    def upper(p, ph):
        c = math.cos(2 * math.pi * ph)
        Z["hunch"](p, 1.2, 0.7)
        p.turn("chest", y=14 * c)
        p.turn("upper_arm_l", x=-35 * c, z=10)
        p.turn("upper_arm_r", x=35 * c, z=-10)
        p.turn("head", x=-10)
    pose_at, speed = R.gait(rig, RUN_PERIOD, RUN_STRIDE, duty=0.36, lift=0.2, bob=0.05, in_place=True,
                            hips_height=0.88, upper=upper, lean=14, stance_width=0.01, twist=14)
    return R.Clip("run", RUN_PERIOD, pose_at, rate=30, cycleDistance=RUN_STRIDE, speed=speed, rootMotion=False)


def build():
    rig = R.Rig()
    body, legs = Z["figure"].build(STYLE)
    clips = [c if c.name != "run" else sprint(rig) for c in S["clips"](rig, S["club"](rig, 0.4, 0.8))]
    return S["zombie_model"]("Zombie_Runner", body, legs, rig, clips)
