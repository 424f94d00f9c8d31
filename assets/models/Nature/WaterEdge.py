"""A muddy hollow at the water's edge with a few reeds; the water standing in it is the model WaterEdgePool."""
import math

from model import mesh as M
from model import palette as P
from model.gltf import Model, Node


def bank():
    m = M.lathe([(0.85, 0.0), (0.7, 0.06), (0.5, 0.02), (0.0, 0.0)], 9, P.shade(P.EARTH_LIGHT, 0.75))
    for k in range(7):
        a = k * 0.9
        x, z = math.cos(a) * 0.7, math.sin(a) * 0.7
        m.merge(M.lathe([(0.025, 0.0), (0.0, 0.5 + 0.1 * (k % 3))], 3, P.GRASS if k % 2 else P.GRASS_LIGHT).translate(x, 0, z))
    return m


def pool():
    return M.cylinder(0.55, 0.015, 9, P.WATER).translate(0, 0.03, 0)


def build():
    return Model("WaterEdge", [Node("Bank", bank())], extras={"kind": "berry"})
