"""Player_0_S, the survivor's default body: head, hair, torso, arms, hands and backpack, on its own with the shared rig, as worn garments are: the game
binds it to the player's skeleton by bone name."""
import pathlib
import runpy

from model import figure
from model import rig as R
from model.gltf import Model, Node

SURVIVOR = runpy.run_path(str(pathlib.Path(__file__).with_name("Survivor.py")))


def build():
    body, legs = figure.build({})
    return Model("Player_0_S", [Node("Player_0_S", body, skinned=True)], rig=R.Rig(),
                 extras=dict(SURVIVOR["rig_extras"](), part="body"))
