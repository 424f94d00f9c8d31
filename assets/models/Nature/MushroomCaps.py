"""The mushrooms themselves, apart so that picking takes them."""
import pathlib
import runpy

from model.gltf import Model, Node

BASE = runpy.run_path(str(pathlib.Path(__file__).with_name("Mushrooms.py")))


def build():
    return Model("MushroomCaps", [Node("Caps", BASE["caps"]())], extras={"kind": "berry"})
