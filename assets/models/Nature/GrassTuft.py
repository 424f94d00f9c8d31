"""A tuft of grass blades; the maps scatter it with varied turn and size."""
from model import flora
from model.gltf import Model, Node


def build():
    return Model("GrassTuft", [Node("Grass", flora.grass_tuft(3))], extras={"kind": "grass"})
