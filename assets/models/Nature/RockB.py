"""A boulder, one of several shapes the maps mix and turn."""
from model import flora
from model.gltf import Model, Node


def build():
    return Model("Rock_b", [Node("Rock", flora.rock(17, size=1.4, flat=0.55))], extras={"kind": "rock"})
