"""The herb's flowering tops, apart so that picking takes them."""
import pathlib
import runpy

from model.gltf import Model, Node

HERB = runpy.run_path(str(pathlib.Path(__file__).with_name("Herb.py")))


def build():
    return Model("HerbFlowers", [Node("Flowers", HERB["flowers"]())], extras={"kind": "berry"})
