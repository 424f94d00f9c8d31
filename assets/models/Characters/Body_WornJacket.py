"""Worn clothing for the survivor, each a part on the shared rig as the default body and legs are: the game binds a
worn part to the player's skeleton by bone name. This file is the worn jacket of a new game (a faded, patched field
jacket over the default build); its neighbours borrow `part()` for the other jackets, coats and trousers."""
import pathlib
import runpy

from model import figure
from model import palette as P
from model import rig as R
from model.gltf import Model, Node

SURVIVOR = runpy.run_path(str(pathlib.Path(__file__).with_name("Survivor.py")))

STYLES = {
    # a faded olive field jacket with brown patches at the elbows
    "Body_WornJacket": {"jacket": P.mix(P.GRASS_DARK, P.EARTH_LIGHT, 0.35), "jacket_trim": P.shade(P.WOOD, 0.9),
                        "scarf": P.shade(P.GOLD, 0.85), "seed": 4},
    # brown leather with a darker collar, no scarf
    "Body_LeatherJacket": {"jacket": P.shade(P.WOOD, 1.15), "jacket_trim": P.WOOD_DARK, "scarf": None, "seed": 5},
    # a thick pale fur coat: broader, a snow-white trim and a red scarf
    "Body_FurCoat": {"jacket": P.mix(P.EARTH_LIGHT, P.TEXT, 0.45), "jacket_trim": P.SNOW, "scarf": P.DANGER,
                     "shoulders": 0.235, "waist": 0.18, "chest_depth": 0.15, "seed": 6},
    # iron plates over a dark shirt, both shoulders padded
    "Body_IronBreastplate": {"jacket": P.shade(P.STONE, 0.8), "jacket_trim": P.shade(P.STONE, 0.55),
                             "scarf": P.PANEL_RAISED, "pad": P.shade(P.STONE, 1.05), "seed": 7},
    "Leg_LeatherTrousers": {"trousers": P.shade(P.WOOD_DARK, 1.2), "pad": P.WOOD, "seed": 8},
    "Leg_FurLeggings": {"trousers": P.mix(P.EARTH_LIGHT, P.TEXT, 0.35), "boots": P.shade(P.WOOD_DARK, 0.8),
                        "limb": 1.25, "seed": 9},
    "Leg_IronGreaves": {"trousers": P.shade(P.STONE, 0.75), "pad": P.shade(P.STONE, 1.05),
                        "boots": P.shade(P.STONE, 0.55), "seed": 10},
}


def part(name):
    """The garment of a name: a jacket or coat is a whole upper body, trousers are the hips and legs."""
    body, legs = figure.build(STYLES[name])
    kind = "legs" if name.startswith("Leg_") else "body"
    mesh = legs if kind == "legs" else body
    return Model(name, [Node(name, mesh, skinned=True)], rig=R.Rig(),
                 extras=dict(SURVIVOR["rig_extras"](), part=kind))


def build():
    return part("Body_WornJacket")
