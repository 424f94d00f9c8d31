"""A pine tree. The trunk (with its crown) is its own node, origin at the felling cut, so it can topple away from
the stump that stays behind."""
from model import flora
from model.gltf import Model, Node

SEED = 23


def build():
    stump, trunk = flora.tree("pine", SEED)
    parts = [Node("Stump", stump), Node("Trunk", trunk, translation=(0, flora.CUT, 0))]
    return Model("TreePine", [Node("Tree", children=parts)],
                 extras={"kind": "tree", "trunk": "Trunk", "stump": "Stump", "cutHeight": flora.CUT})
