"""The player's clip set: the shared rig and the survivor's clips with no meshes, for animators that take their
clips from one file while the body parts worn come from others (they follow the rig by bone name)."""
import pathlib
import runpy

from model import rig as R
from model.gltf import Model

SURVIVOR = runpy.run_path(str(pathlib.Path(__file__).with_name("Survivor.py")))


def build():
    rig = R.Rig()
    clips = [SURVIVOR["idle"](rig), SURVIVOR["walk"](rig), SURVIVOR["run"](rig)]
    return Model("Humanoid", [], rig=rig, clips=clips, extras=SURVIVOR["rig_extras"]())
