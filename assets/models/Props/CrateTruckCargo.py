"""The truck cargo of the resource maps (shapes in Crates.py)."""
import pathlib
import runpy

from model.gltf import Model, Node

CRATES = runpy.run_path(str(pathlib.Path(__file__).with_name("Crates.py")))


def build():
    return Model("CrateTruckCargo", [Node("Crate", CRATES["crate"]("cargo").vary(0.05, seed=2))], extras={"kind": "box"})
