"""The snow pine's stump: the pine's shape with snow lying on every upward face, for the cold maps."""
import pathlib
import runpy

from model import flora
from model.gltf import Model, Node

PINE = runpy.run_path(str(pathlib.Path(__file__).with_name("TreePine.py")))


def build():
    mesh = flora.snowy_tree("pine", PINE["SEED"] + 4)[0]
    return Model("TreeSnowPineStump", [Node("Stump", mesh)], extras={"kind": "tree", "cutHeight": flora.CUT})
