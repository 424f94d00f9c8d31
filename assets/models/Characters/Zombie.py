"""The common zombie: hunched, arms reaching, grey-green skin in a torn shirt, so it reads apart from the survivor
at a distance. Clips in place (navigation moves it): idle, walk, run, attack (wind-up, strike, recovery; the
strike's moment is recorded) and die (falls forward and stays down)."""
import math

from model import figure
from model import palette as P
from model import rig as R
from model.gltf import Model, Node

STYLE = {
    "skin": P.ZOMBIE_SKIN, "hair": P.shade(P.GRASS_DARK, 0.6), "eyes": P.DANGER, "mouth": P.shade(P.WOOD_DARK, 0.8),
    "jacket": P.shade(P.STONE, 0.85), "jacket_trim": P.shade(P.STONE, 0.6), "scarf": None,
    "trousers": P.shade(P.GRASS_DARK, 0.8), "boots": P.shade(P.WOOD_DARK, 0.8), "belt": P.shade(P.WOOD_DARK, 0.7),
    "sleeves": "short", "backpack": False, "pauldron": False, "hair_style": "tufts", "torn": True,
    "shoulders": 0.23, "waist": 0.15, "limb": 1.05, "seed": 7,
}
STRIKE = 0.55  # seconds into the attack at which the blow lands
WALK_PERIOD, WALK_STRIDE = 1.5, 0.9  # a dragging shamble, 0.6 m/s
RUN_PERIOD, RUN_STRIDE = 0.8, 2.0  # a lurching run, 2.5 m/s


def hunch(p, k=1.0, reach=1.0):
    """The zombie's stance: bent over, head thrust forward, arms held out in front."""
    p.turn("hips", x=8 * k)
    p.turn("spine", x=18 * k, z=-4 * k)
    p.turn("chest", x=16 * k, z=-6 * k)
    p.turn("neck", x=-14 * k)
    p.turn("head", x=-20 * k, z=8 * k)
    R.swing_arm(p, "L", forward=70 * reach, out=12, elbow=20)
    R.swing_arm(p, "R", forward=50 * reach, out=18, elbow=35)


def idle(rig):
    def pose_at(t):
        w = math.sin(2 * math.pi * t / 4.0)
        p = R.Pose(hips=(0.02 * w, 0.9, 0.0))
        p.turn("hips", z=3 * w, y=4 * w)
        for side in ("L", "R"):
            a = rig.rest["foot_" + side.lower()]
            R.reach_leg(rig, p, side, (a[0] * 1.4, a[1], a[2] + (0.05 if side == "R" else -0.06)))
        hunch(p, 1.0 + 0.08 * w, 0.85 + 0.1 * math.sin(2 * math.pi * t / 2.0))
        p.turn("head", y=12 * math.sin(2 * math.pi * t / 4.0 + 1.3), z=4 * w)
        return p
    return R.Clip("idle", 4.0, pose_at, rate=10)


def walk(rig):
    def upper(p, ph):
        c = math.cos(2 * math.pi * ph)
        hunch(p, 1.0, 0.9)
        p.turn("chest", y=6 * c, z=4 * c)
        p.turn("upper_arm_l", x=-8 * c)
        p.turn("upper_arm_r", x=8 * c)
        p.turn("head", z=6 * c)
    pose_at, speed = R.gait(rig, WALK_PERIOD, WALK_STRIDE, duty=0.65, lift=0.05, bob=0.03, in_place=True,
                            hips_height=0.89, upper=upper, stance_width=0.03, sway=0.04, twist=10)
    return R.Clip("walk", WALK_PERIOD, pose_at, rate=20, cycleDistance=WALK_STRIDE, speed=speed, rootMotion=False)


def run(rig):
    def upper(p, ph):
        c = math.cos(2 * math.pi * ph)
        hunch(p, 1.4, 1.05)
        p.turn("chest", y=10 * c)
        p.turn("upper_arm_l", x=-15 * c)
        p.turn("upper_arm_r", x=15 * c)
    pose_at, speed = R.gait(rig, RUN_PERIOD, RUN_STRIDE, duty=0.4, lift=0.14, bob=0.04, in_place=True,
                            hips_height=0.86, upper=upper, lean=6, stance_width=0.02, twist=10)
    return R.Clip("run", RUN_PERIOD, pose_at, rate=25, cycleDistance=RUN_STRIDE, speed=speed, rootMotion=False)


def base(extra):
    """Key pose: the hunch plus changes, as a bone -> degrees dict."""
    pose = {"hips": (8, 0, 0), "spine": (18, 0, -4), "chest": (16, 0, -6), "neck": (-14, 0, 0), "head": (-20, 0, 8),
            "upper_arm_l": (-70, 0, 12), "lower_arm_l": (-20, 0, 0), "upper_arm_r": (-50, 0, -18),
            "lower_arm_r": (-35, 0, 0)}
    pose.update(extra)
    return pose


def attack(rig):
    hips = (0.0, 0.9, 0.0)
    keys = [
        (0.0, base({}), hips),
        # wind-up: rears back, both arms high over the head
        (0.4, base({"spine": (-6, 0, 0), "chest": (-10, 0, 0), "head": (-5, 0, 0), "upper_arm_l": (-165, 0, 20),
                    "lower_arm_l": (-40, 0, 0), "upper_arm_r": (-160, 0, -20), "lower_arm_r": (-45, 0, 0)}),
         (0.0, 0.92, -0.05)),
        # strike: both arms clubbed down in front, body thrown forward
        (STRIKE, base({"spine": (30, 0, 0), "chest": (22, 0, 0), "head": (-20, 0, 0), "upper_arm_l": (-55, 0, 6),
                       "lower_arm_l": (-10, 0, 0), "upper_arm_r": (-50, 0, -6), "lower_arm_r": (-10, 0, 0)}),
         (0.0, 0.84, 0.08)),
        (0.75, base({"spine": (28, 0, 0), "chest": (20, 0, 0), "upper_arm_l": (-35, 0, 10), "upper_arm_r": (-30, 0, -10)}),
         (0.0, 0.85, 0.07)),
        # recovery: back to the stance
        (1.2, base({}), hips),
    ]
    plant = {s: (rig.rest["foot_" + s.lower()][0] * 1.4, rig.rest["foot_" + s.lower()][1],
                 rig.rest["foot_" + s.lower()][2] + (0.12 if s == "R" else -0.08)) for s in ("L", "R")}
    return R.Clip("attack", 1.2, R.keyed(rig, keys, plant), rate=25, loop=False, strike=STRIKE,
                  windUp=[0.0, 0.4], recovery=[0.75, 1.2])


def die(rig):
    keys = [
        (0.0, base({}), (0.0, 0.9, 0.0)),
        # knees give way
        (0.35, base({"upper_leg_l": (-50, 0, 0), "lower_leg_l": (80, 0, 0), "upper_leg_r": (-35, 0, 0),
                     "lower_leg_r": (60, 0, 0), "foot_l": (-30, 0, 0), "spine": (20, 0, 0), "head": (10, 0, 10),
                     "upper_arm_l": (-20, 0, 20), "upper_arm_r": (-10, 0, -25)}), (0.0, 0.6, 0.05)),
        # pitches forward onto the ground
        (0.8, base({"hips": (80, 0, 5), "upper_leg_l": (-15, 0, 4), "lower_leg_l": (25, 0, 0), "upper_leg_r": (-8, 0, -6),
                    "lower_leg_r": (12, 0, 0), "foot_l": (-20, 0, 0), "foot_r": (-15, 0, 0), "spine": (6, 0, 0),
                    "chest": (2, 0, 0), "neck": (-30, 0, 0), "head": (-20, 40, 0),
                    "upper_arm_l": (-150, 0, 40), "lower_arm_l": (-20, 0, 0), "upper_arm_r": (-40, 0, -50),
                    "lower_arm_r": (-50, 0, 0)}), (0.0, 0.2, 0.45)),
        # a small bounce, then still
        (0.95, base({"hips": (86, 0, 5), "upper_leg_l": (-4, 0, 4), "lower_leg_l": (6, 0, 0), "upper_leg_r": (-2, 0, -6),
                     "lower_leg_r": (3, 0, 0), "foot_l": (-35, 0, 0), "foot_r": (-30, 0, 10), "spine": (2, 0, 0),
                     "chest": (0, 0, 0), "neck": (-30, 0, 0), "head": (-25, 50, 0),
                     "upper_arm_l": (-160, 0, 45), "lower_arm_l": (-10, 0, 0), "upper_arm_r": (-20, 0, -60),
                     "lower_arm_r": (-40, 0, 0)}), (0.0, 0.17, 0.5)),
        (1.4, base({"hips": (88, 0, 5), "upper_leg_l": (-4, 0, 4), "lower_leg_l": (4, 0, 0), "upper_leg_r": (-2, 0, -6),
                    "lower_leg_r": (2, 0, 0), "foot_l": (-35, 0, 0), "foot_r": (-30, 0, 10), "spine": (0, 0, 0),
                    "chest": (0, 0, 0), "neck": (-32, 0, 0), "head": (-25, 55, 0),
                    "upper_arm_l": (-165, 0, 45), "lower_arm_l": (-8, 0, 0), "upper_arm_r": (-15, 0, -62),
                    "lower_arm_r": (-35, 0, 0)}), (0.0, 0.16, 0.5)),
    ]
    return R.Clip("die", 1.4, R.keyed(rig, keys), rate=25, loop=False, holdsLastPose=True)


def build():
    rig = R.Rig()
    body, legs = figure.build(STYLE)
    clips = [idle(rig), walk(rig), run(rig), attack(rig), die(rig)]
    return Model("Zombie", [Node("Zombie_Body", body, skinned=True), Node("Zombie_Legs", legs, skinned=True)],
                 rig=rig, clips=clips,
                 extras={"kind": "humanoid", "headAttachment": R.HEAD_ATTACHMENT, "toolAttachment": R.TOOL_ATTACHMENT,
                         "rootBone": R.ROOT_BONE, "inPlace": True})
