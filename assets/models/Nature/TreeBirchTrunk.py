"""The birch tree's trunk alone, for scene objects that keep trunk and stump apart (the trunk falls, the stump stays);
same shape as the whole TreeBirch."""
import pathlib
import runpy

from model import flora
from model.gltf import Model, Node

WHOLE = runpy.run_path(str(pathlib.Path(__file__).with_name("TreeBirch.py")))


def build():
    stump, trunk = flora.tree("birch", WHOLE["SEED"])
    return Model("TreeBirchTrunk", [Node("Trunk", trunk)], extras={"kind": "tree", "cutHeight": flora.CUT})
