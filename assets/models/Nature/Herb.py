"""A herb plant: a rosette of broad pale leaves; its flowering tops are the model HerbFlowers (picked away)."""
import math
import random

from model import mesh as M
from model import palette as P
from model.gltf import Model, Node


def leaves():
    rng = random.Random(27)
    m = M.Mesh()
    for k in range(8):
        a = 2 * math.pi * k / 8 + rng.uniform(-0.2, 0.2)
        leaf = M.lathe([(0.0, 0.0), (0.07, 0.12), (0.0, 0.3)], 4, [P.GRASS_LIGHT, P.shade(P.GRASS_LIGHT, 1.1)][k % 2])
        leaf.scale(1.0, 1.0, 0.25).rotate((1, 0, 0), 60).rotate((0, 1, 0), math.degrees(a))
        m.merge(leaf.translate(0, 0.02, 0))
    return m


def flowers():
    rng = random.Random(28)
    m = M.Mesh()
    for k in range(4):
        x, z = rng.uniform(-0.08, 0.08), rng.uniform(-0.08, 0.08)
        m.merge(M.cylinder(0.008, 0.35, 3, P.GRASS_DARK).translate(x, 0, z))
        m.merge(M.icosphere(0.04, P.mix(P.ACCENT, P.TEXT, 0.5) if k % 2 else P.TEXT, 0).translate(x, 0.37, z))
    return m


def build():
    return Model("Herb", [Node("Herb", leaves())], extras={"kind": "berry"})
