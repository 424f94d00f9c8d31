"""The water standing in the hollow, apart so that drinking it empties the hollow."""
import pathlib
import runpy

from model.gltf import Model, Node

EDGE = runpy.run_path(str(pathlib.Path(__file__).with_name("WaterEdge.py")))


def build():
    return Model("WaterEdgePool", [Node("Pool", EDGE["pool"]())], extras={"kind": "berry"})
