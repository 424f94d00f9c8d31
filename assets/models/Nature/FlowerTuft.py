"""Grass with a few wild flowers in it."""
from model import flora
from model.gltf import Model, Node


def build():
    return Model("FlowerTuft", [Node("Grass", flora.grass_tuft(8, blades=7, height=0.3, flowers=3))],
                 extras={"kind": "grass"})
