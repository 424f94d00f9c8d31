"""The fish on the drying rack, apart so that taking them leaves the bare rack."""
import pathlib
import runpy

from model.gltf import Model, Node

RACK = runpy.run_path(str(pathlib.Path(__file__).with_name("FishRack.py")))


def build():
    return Model("FishRackFish", [Node("Fish", RACK["fish"]())], extras={"kind": "berry"})
