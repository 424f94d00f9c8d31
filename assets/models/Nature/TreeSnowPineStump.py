"""The snow pine's stump: the pine's shape with snow lying on every upward face, for the cold maps."""
import pathlib
import runpy

from model import flora
from model import palette as P
from model.gltf import Model, Node

PINE = runpy.run_path(str(pathlib.Path(__file__).with_name("TreePine.py")))
SNOW_FACING = 0.42  # faces whose normal points up more than this hold snow


def build():
    stump, trunk = flora.tree("pine", PINE["SEED"] + 4)
    mesh = stump.paint_by(lambda c, n, old: P.SNOW if n[1] > SNOW_FACING else old)
    return Model("TreeSnowPineStump", [Node("Stump", mesh)], extras={"kind": "tree", "cutHeight": flora.CUT})
