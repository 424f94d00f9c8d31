"""The shambler, the zombie met first and most often: the common zombie's body and clips, with the flinch it
plays when struck. Slow, hunched, arms reaching, grey-green in a torn shirt."""
import pathlib
import runpy

from model import rig as R
from model.gltf import Model, Node

ZOMBIE = runpy.run_path(str(pathlib.Path(__file__).with_name("Zombie.py")))


def hit(rig, base=None, length=0.55, rate=25):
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


def zombie_model(name, body, legs, rig, clips):
    return Model(name, [Node(name + "_Body", body, skinned=True), Node(name + "_Legs", legs, skinned=True)],
                 rig=rig, clips=clips,
                 extras={"kind": "humanoid", "headAttachment": R.HEAD_ATTACHMENT, "toolAttachment": R.TOOL_ATTACHMENT,
                         "rootBone": R.ROOT_BONE, "inPlace": True})


def build():
    rig = R.Rig()
    z = ZOMBIE
    body, legs = z["figure"].build(z["STYLE"])
    clips = [z["idle"](rig), z["walk"](rig), z["run"](rig), z["attack"](rig), hit(rig), z["die"](rig)]
    return zombie_model("Zombie_Shambler", body, legs, rig, clips)
