"""A fallen branch: a crooked bough with two twigs and a few dry leaves, lying in the grass to be picked up."""
from model import mesh as M
from model import palette as P
from model.gltf import Model, Node


def build():
    m = M.tube([(-0.55, 0.05, 0.0), (-0.1, 0.07, 0.06), (0.3, 0.06, -0.02), (0.6, 0.05, 0.05)], [0.045, 0.04, 0.03, 0.02],
               5, P.WOOD)
    m.merge(M.tube([(-0.1, 0.07, 0.06), (0.05, 0.1, 0.3), (0.1, 0.09, 0.45)], [0.025, 0.015, 0.008], 4, P.WOOD,
                   caps=False))
    m.merge(M.tube([(0.3, 0.06, -0.02), (0.45, 0.09, -0.25)], [0.02, 0.008], 4, P.WOOD_DARK, caps=False))
    for k, (x, z) in enumerate([(0.1, 0.45), (0.45, -0.25), (0.6, 0.05)]):
        leaf = M.lathe([(0.0, -0.06), (0.04, 0.0), (0.0, 0.06)], 4, [P.GOLD, P.EARTH_LIGHT, P.GRASS_LIGHT][k])
        m.merge(leaf.scale(1.0, 0.25, 1.0).translate(x, 0.1, z))
    return Model("Branch", [Node("Branch", m.vary(0.06, seed=81))], extras={"kind": "grass"})
