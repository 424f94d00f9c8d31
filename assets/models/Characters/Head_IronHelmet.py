"""The iron helmet: a riveted dome with a boss on its crown, a rim and a nose guard; worn on the head attachment, so its origin is the
head's pivot."""
from model import mesh as M
from model import palette as P
from model.gltf import Model, Node

IRON = P.shade(P.STONE, 0.85)


def build():
    dome = M.lathe([(0.135, 0.1), (0.138, 0.18), (0.12, 0.26), (0.07, 0.31), (0.0, 0.32)], 10, IRON)
    dome.scale(1.0, 1.0, 1.1)
    rim = M.cylinder(0.148, 0.025, 10, P.shade(IRON, 0.7)).scale(1.0, 1.0, 1.1).translate(0, 0.1, 0)
    ridge = M.lathe([(0.02, 0.3), (0.012, 0.335), (0.0, 0.34)], 6, P.shade(IRON, 1.15))  # the crown's boss
    nose = M.box(0.025, 0.09, 0.015, P.shade(IRON, 0.75), (0, 0.07, 0.155))
    rivets = [M.box(0.015, 0.015, 0.012, P.GOLD, (x, 0.14, 0.145)) for x in (-0.09, -0.045, 0.045, 0.09)]
    m = M.merge(dome, rim, ridge, nose, *rivets).vary(0.04, seed=7)
    return Model("Head_IronHelmet", [Node("Head_IronHelmet", m)], extras={"kind": "garment", "part": "head"})
