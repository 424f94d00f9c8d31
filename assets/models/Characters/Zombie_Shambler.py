"""The shambler, the zombie met first and most often: the common zombie's body and clips, with the flinch it
plays when struck. Slow, hunched, arms reaching, grey-green in a torn shirt."""
import pathlib
import runpy

from model import rig as R
from model.gltf import Model, Node

ZOMBIE = runpy.run_path(str(pathlib.Path(__file__).with_name("Zombie.py")))


def hit(rig, base=None, length=0.6, rate=25):
    """A flinch: thrown back by the blow, head snapped up, arms flung wide, then back to the stance. Feet stay
    planted. `base` is the character's stance as a key pose function (the common zombie's by default)."""
    base = base or ZOMBIE["base"]
    hips = (0.0, 0.9, 0.0)
    keys = [
        (0.0, base({}), hips),
        (0.1, base({"spine": (-14, 0, 6), "chest": (-12, 0, 4), "neck": (-10, 0, 0), "head": (-30, 0, -10),
                    "upper_arm_l": (-30, 0, 40), "lower_arm_l": (-30, 0, 0), "upper_arm_r": (-20, 0, -45),
                    "lower_arm_r": (-40, 0, 0)}), (0.0, 0.88, -0.07)),
        (0.25, base({"spine": (-4, 0, 3), "chest": (-2, 0, 2), "head": (-15, 0, -6), "upper_arm_l": (-45, 0, 28),
                     "upper_arm_r": (-35, 0, -30)}), (0.0, 0.89, -0.04)),
        (length, base({}), hips),
    ]
    plant = {s: (rig.rest["foot_" + s.lower()][0] * 1.4, rig.rest["foot_" + s.lower()][1],
                 rig.rest["foot_" + s.lower()][2] + (0.05 if s == "R" else -0.06)) for s in ("L", "R")}
    return R.Clip("hit", length, R.keyed(rig, keys, plant), rate=rate, loop=False)


def club(rig, strike, length, base=None, plant=None, heavy=1.0):
    """The zombie's two-handed blow, timed to the table: arms rear over the head during the wind-up, club down and
    forward at `strike` seconds, and the body comes back to its stance over the recovery. `heavy` deepens the
    rear and the follow-through (the brute)."""
    base = base or ZOMBIE["base"]
    wind = strike * 0.72
    follow = strike + (length - strike) * 0.3
    hips = (0.0, 0.9, 0.0)
    keys = [
        (0.0, base({}), hips),
        (wind, base({"spine": (-6 * heavy, 0, 0), "chest": (-10 * heavy, 0, 0), "head": (-5, 0, 0),
                     "upper_arm_l": (-165, 0, 20), "lower_arm_l": (-40, 0, 0), "upper_arm_r": (-160, 0, -20),
                     "lower_arm_r": (-45, 0, 0)}), (0.0, 0.92, -0.05 * heavy)),
        (strike, base({"spine": (30 * heavy, 0, 0), "chest": (22, 0, 0), "head": (-20, 0, 0), "upper_arm_l": (-55, 0, 6),
                       "lower_arm_l": (-10, 0, 0), "upper_arm_r": (-50, 0, -6), "lower_arm_r": (-10, 0, 0)}),
         (0.0, 0.9 - 0.06 * heavy, 0.08)),
        (follow, base({"spine": (28 * heavy, 0, 0), "chest": (20, 0, 0), "upper_arm_l": (-35, 0, 10),
                       "upper_arm_r": (-30, 0, -10)}), (0.0, 0.9 - 0.05 * heavy, 0.07)),
        (length, base({}), hips),
    ]
    plant = plant or {s: (rig.rest["foot_" + s.lower()][0] * 1.4, rig.rest["foot_" + s.lower()][1],
                          rig.rest["foot_" + s.lower()][2] + (0.12 if s == "R" else -0.08)) for s in ("L", "R")}
    return R.Clip("attack", length, R.keyed(rig, keys, plant), rate=25, loop=False, strike=strike,
                  windUp=[0.0, round(wind, 3)], recovery=[round(follow, 3), length])


def throw(rig, release, length, base=None):
    """An overarm throw: the right arm draws back behind the head with the body turned away, whips over at
    `release` (the moment the stone or bottle leaves the hand), and the body follows through and recovers."""
    base = base or ZOMBIE["base"]
    wind = release * 0.75
    follow = release + (length - release) * 0.3
    hips = (0.0, 0.9, 0.0)
    keys = [
        (0.0, base({}), hips),
        (wind, base({"hips": (4, -20, 0), "spine": (-8, -15, 0), "chest": (-8, -15, 0), "head": (-15, 25, 0),
                     "upper_arm_r": (-150, 30, -35), "lower_arm_r": (-90, 0, 0), "upper_arm_l": (-80, 0, 20),
                     "lower_arm_l": (-10, 0, 0)}), (0.0, 0.9, -0.06)),
        (release, base({"hips": (8, 15, 0), "spine": (22, 12, 0), "chest": (14, 10, 0), "head": (-20, -10, 0),
                        "upper_arm_r": (-95, -10, -10), "lower_arm_r": (-5, 0, 0), "upper_arm_l": (-30, 0, 25),
                        "lower_arm_l": (-20, 0, 0)}), (0.0, 0.87, 0.06)),
        (follow, base({"hips": (8, 18, 0), "spine": (26, 14, 0), "chest": (16, 10, 0), "upper_arm_r": (-40, -20, -5),
                       "lower_arm_r": (-10, 0, 0), "upper_arm_l": (-25, 0, 25)}), (0.0, 0.86, 0.07)),
        (length, base({}), hips),
    ]
    plant = {"L": (rig.rest["foot_l"][0] * 1.4, rig.rest["foot_l"][1], rig.rest["foot_l"][2] + 0.14),
             "R": (rig.rest["foot_r"][0] * 1.4, rig.rest["foot_r"][1], rig.rest["foot_r"][2] - 0.14)}
    return R.Clip("throw", length, R.keyed(rig, keys, plant), rate=25, loop=False, strike=release,
                  windUp=[0.0, round(wind, 3)], recovery=[round(follow, 3), length])


def die(rig):
    """The common zombie's fall, with the right arm coming to rest along its side on the ground instead of under
    it."""
    base = ZOMBIE["base"]
    legs = {"upper_leg_l": (-4, 0, 4), "lower_leg_l": (4, 0, 0), "upper_leg_r": (-2, 0, -6), "lower_leg_r": (2, 0, 0),
            "foot_l": (-35, 0, 0), "foot_r": (-30, 0, 10)}
    keys = [
        (0.0, base({}), (0.0, 0.9, 0.0)),
        # knees give way
        (0.35, base({"upper_leg_l": (-50, 0, 0), "lower_leg_l": (80, 0, 0), "upper_leg_r": (-35, 0, 0),
                     "lower_leg_r": (60, 0, 0), "foot_l": (-30, 0, 0), "spine": (20, 0, 0), "head": (10, 0, 10),
                     "upper_arm_l": (-20, 0, 20), "upper_arm_r": (-10, 0, -25)}), (0.0, 0.72, 0.05)),
        # pitches forward onto the ground, one arm flung ahead, the other trailing
        (0.8, base(dict(legs, hips=(80, 0, 5), upper_leg_l=(-15, 0, 4), lower_leg_l=(25, 0, 0), spine=(6, 0, 0),
                        chest=(2, 0, 0), neck=(-30, 0, 0), head=(-20, 40, 0), upper_arm_l=(-150, 0, 40),
                        lower_arm_l=(-20, 0, 0), upper_arm_r=(5, 0, -25), lower_arm_r=(-5, 0, 0))), (0.0, 0.2, 0.45)),
        # a small bounce, then still
        (0.95, base(dict(legs, hips=(86, 0, 5), spine=(2, 0, 0), chest=(0, 0, 0), neck=(-30, 0, 0),
                         head=(-25, 50, 0), upper_arm_l=(-160, 0, 45), lower_arm_l=(-10, 0, 0),
                         upper_arm_r=(2, 0, -18), lower_arm_r=(-2, 0, 0))), (0.0, 0.17, 0.5)),
        (1.4, base(dict(legs, hips=(88, 0, 5), spine=(0, 0, 0), chest=(0, 0, 0), neck=(-32, 0, 0), head=(-25, 55, 0),
                        upper_arm_l=(-165, 0, 45), lower_arm_l=(-8, 0, 0), upper_arm_r=(0, 0, -15),
                        lower_arm_r=(0, 0, 0))), (0.0, 0.16, 0.5)),
    ]
    return R.Clip("die", 1.4, above_ground(rig, R.keyed(rig, keys)), rate=25, loop=False, holdsLastPose=True)


def above_ground(rig, pose_at, floor=0.075):
    """Lifts any pose whose lowest joint would sink under the ground (a foot or hand while the body pitches over)
    until that joint sits as high as a standing ankle, so the boot or hand around it rests on the ground."""
    def lifted(t):
        p = pose_at(t)
        low = min(pos[1] for pos, _ in rig.solve(p).values())
        if low < floor and p.hips is not None:
            p.hips = (p.hips[0], p.hips[1] + floor - low, p.hips[2])
        return p
    return lifted


def clips(rig, attack, extra=()):
    """The clips every zombie kind has, with its own attack (and any further clips)."""
    z = ZOMBIE
    return [z["idle"](rig), z["walk"](rig), z["run"](rig), attack, hit(rig), die(rig), *extra]


def zombie_model(name, body, legs, rig, clips):
    return Model(name, [Node(name + "_Body", body, skinned=True), Node(name + "_Legs", legs, skinned=True)],
                 rig=rig, clips=clips,
                 extras={"kind": "humanoid", "headAttachment": R.HEAD_ATTACHMENT, "toolAttachment": R.TOOL_ATTACHMENT,
                         "rootBone": R.ROOT_BONE, "inPlace": True})


def build():
    rig = R.Rig()
    body, legs = ZOMBIE["figure"].build(ZOMBIE["STYLE"])
    return zombie_model("Zombie_Shambler", body, legs, rig, clips(rig, club(rig, 0.7, 1.3)))
