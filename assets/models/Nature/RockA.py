"""A boulder, one of several shapes the maps mix and turn."""
from model import flora
from model.gltf import Model, Node


def build():
    return Model("Rock_a", [Node("Rock", flora.rock(5, size=1.0, flat=0.7))], extras={"kind": "rock"})
