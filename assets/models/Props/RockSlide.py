"""Loose rocks piled across the way: a heap of boulders of many sizes, the big ones at the back."""
import random

from model import flora
from model import mesh as M
from model import palette as P
from model.gltf import Model, Node


def build():
    rng = random.Random(12)
    m = M.Mesh()
    for k in range(11):
        size = rng.uniform(0.45, 1.1) if k < 6 else rng.uniform(0.25, 0.5)
        x, z = rng.uniform(-1.8, 1.8), rng.uniform(-0.6, 0.6) - (0.3 if size > 0.7 else -0.3)
        y = 0.0 if k < 8 else rng.uniform(0.3, 0.6)
        m.merge(flora.rock(200 + k, size=size, flat=0.75, colour=P.shade(P.STONE, rng.uniform(0.8, 1.05))).translate(x, y, z))
    return Model("RockSlide", [Node("RockSlide", m)], extras={"kind": "block"})
