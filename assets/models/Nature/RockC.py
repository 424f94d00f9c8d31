"""A boulder, one of several shapes the maps mix and turn."""
from model import flora
from model.gltf import Model, Node


def build():
    return Model("Rock_c", [Node("Rock", flora.rock(29, size=0.7, flat=0.9))], extras={"kind": "rock"})
