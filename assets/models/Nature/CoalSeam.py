"""A dark boulder split by black seams of coal that glint where the light catches them."""
from model import flora
from model import palette as P
from model.gltf import Model, Node

COAL = P.shade(P.PANEL, 0.9)


def build():
    m = flora.rock(61, size=1.15, flat=0.72, colour=P.shade(P.STONE, 0.7), ore=COAL)
    return Model("CoalSeam", [Node("Rock", m)], extras={"kind": "rock"})
