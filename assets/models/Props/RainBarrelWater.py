"""The water standing in the rain barrel, apart so that it can be drunk away."""
import pathlib
import runpy

from model.gltf import Model, Node

BARREL = runpy.run_path(str(pathlib.Path(__file__).with_name("RainBarrel.py")))


def build():
    return Model("RainBarrelWater", [Node("Water", BARREL["water"]())], extras={"kind": "berry"})
