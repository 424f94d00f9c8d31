"""A boulder, one of several shapes the maps mix and turn."""
from model import flora
from model.gltf import Model, Node


def build():
    return Model("Rock_d", [Node("Rock", flora.rock(41, size=2.2, flat=0.6))], extras={"kind": "rock"})
