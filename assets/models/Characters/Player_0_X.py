"""Player_0_X, the survivor's default legs: hips, legs and boots, on its own with the shared rig, as worn garments are: the game
binds it to the player's skeleton by bone name."""
import pathlib
import runpy

from model import figure
from model import rig as R
from model.gltf import Model, Node

SURVIVOR = runpy.run_path(str(pathlib.Path(__file__).with_name("Survivor.py")))


def build():
    body, legs = figure.build({})
    return Model("Player_0_X", [Node("Player_0_X", legs, skinned=True)], rig=R.Rig(),
                 extras=dict(SURVIVOR["rig_extras"](), part="legs"))
