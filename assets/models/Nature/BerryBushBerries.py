"""The berry bush's berries alone (the bush scene object hides the berries once picked)."""
import pathlib
import runpy

from model import flora
from model.gltf import Model, Node

WHOLE = runpy.run_path(str(pathlib.Path(__file__).with_name("BerryBush.py")))


def build():
    leaves, spots = flora.bush(WHOLE["SEED"])
    mesh = leaves if "Berries" == "Leaves" else WHOLE["berries"](spots)
    return Model("BerryBushBerries", [Node("Berries", mesh)], extras={"kind": "berry"})
