"""The fisher box of the resource maps (shapes in Crates.py)."""
import pathlib
import runpy

from model.gltf import Model, Node

CRATES = runpy.run_path(str(pathlib.Path(__file__).with_name("Crates.py")))


def build():
    return Model("CrateFisherBox", [Node("Crate", CRATES["crate"]("fisher").vary(0.05, seed=2))], extras={"kind": "box"})
