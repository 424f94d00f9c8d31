"""The survivor: the player's body (Player_0_S: head, torso, arms, backpack) and legs (Player_0_X) as two skinned
parts on the shared rig, with idle, walk and run. Walk and run carry root motion: the hips travel forward and the
distance per cycle is recorded, so the game can match the clip to the body's speed."""
import math

from model import figure
from model import rig as R
from model.gltf import Model, Node

WALK_PERIOD, WALK_STRIDE = 1.0, 1.2  # seconds and metres per cycle (two steps): 1.2 m/s
RUN_PERIOD, RUN_STRIDE = 0.6, 3.0  # 5 m/s, the speed of a full push on the stick


def idle(rig):
    def pose_at(t):
        b = math.sin(2 * math.pi * t / 3.0)  # one breath every three seconds
        p = R.Pose(hips=(0.0, 0.935 - 0.004 * b, 0.0))  # no sideways drift: the hips' travel moves the body
        p.turn("hips", y=2.0 * math.sin(2 * math.pi * t / 6.0))
        for side in ("L", "R"):
            a = rig.rest["foot_" + side.lower()]
            R.reach_leg(rig, p, side, (a[0] * 1.25, a[1], a[2] + (0.03 if side == "L" else -0.04)))
        p.turn("spine", x=2.0 + b)
        p.turn("chest", x=-1.5 * b)
        p.turn("neck", x=-1.0)
        p.turn("head", x=-2.0 * b, y=8.0 * math.sin(2 * math.pi * t / 6.0 + 1.0))
        R.swing_arm(p, "L", forward=4 + 2 * b, out=7, elbow=14 + 3 * b)
        R.swing_arm(p, "R", forward=3 + 2 * b, out=7, elbow=12 + 3 * b)
        return p
    return R.Clip("idle", 6.0, pose_at, rate=10)


def walk(rig):
    def upper(p, ph):
        c = math.cos(2 * math.pi * ph)
        p.turn("spine", x=3.0, y=5.0 * c)
        p.turn("chest", y=3.0 * c)
        p.turn("head", x=-3.0, y=-5.0 * c)
        R.swing_arm(p, "R", forward=22 * c, out=6, elbow=18 + 10 * max(0.0, c))
        R.swing_arm(p, "L", forward=-22 * c, out=6, elbow=18 + 10 * max(0.0, -c))
    pose_at, speed = R.gait(rig, WALK_PERIOD, WALK_STRIDE, duty=0.6, lift=0.09, bob=0.025, hips_height=0.91,
                            upper=upper, shift=-0.04, sway=0.0)
    return R.Clip("walk", WALK_PERIOD, pose_at, rate=24, cycleDistance=WALK_STRIDE, speed=speed, rootMotion=True)


def run(rig):
    def upper(p, ph):
        c = math.cos(2 * math.pi * ph)
        p.turn("spine", x=8.0, y=8.0 * c)
        p.turn("chest", x=4.0, y=5.0 * c)
        p.turn("head", x=-10.0, y=-8.0 * c)
        R.swing_arm(p, "R", forward=10 + 45 * c, out=10, elbow=80 + 15 * c)
        R.swing_arm(p, "L", forward=10 - 45 * c, out=10, elbow=80 - 15 * c)
    pose_at, speed = R.gait(rig, RUN_PERIOD, RUN_STRIDE, duty=0.26, lift=0.22, bob=0.035, hips_height=0.85,
                            upper=upper, shift=-0.03, lean=4.0, twist=9.0, sway=0.0)
    return R.Clip("run", RUN_PERIOD, pose_at, rate=30, cycleDistance=RUN_STRIDE, speed=speed, rootMotion=True)


def rig_extras():
    """What the game needs to know of the rig: its attachment and control bones."""
    return {"kind": "humanoid", "rootBone": R.ROOT_BONE, "upperBodyBone": R.UPPER_BODY_BONE,
            "headAttachment": R.HEAD_ATTACHMENT, "toolAttachment": R.TOOL_ATTACHMENT}


def build():
    rig = R.Rig()
    body, legs = figure.build({})
    clips = [idle(rig), walk(rig), run(rig)]
    extras = dict(rig_extras(), parts={"body": "Player_0_S", "legs": "Player_0_X"})
    return Model("Survivor", [Node("Player_0_S", body, skinned=True), Node("Player_0_X", legs, skinned=True)],
                 rig=rig, clips=clips, extras=extras)
