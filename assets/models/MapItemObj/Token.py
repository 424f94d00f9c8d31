"""The player's token on the world map: a chunky survivor figure with a backpack, standing on a teal ring so that
it shows against any ground. Its origin is at its feet; it faces +z."""
import math

from model import mesh as M
from model import palette as P
from model.gltf import Model, Node

JACKET = P.mix(P.GRASS_DARK, P.EARTH_LIGHT, 0.35)
TROUSERS = P.shade(P.WOOD_DARK, 1.1)


def figure():
    m = M.Mesh()
    base = M.lathe([(0.75, 0.0), (0.75, 0.08), (0.55, 0.12), (0.0, 0.12)], 14, P.ACCENT)
    m.merge(base)
    for s in (-1, 1):  # legs and boots
        m.merge(M.bevel_box(0.22, 0.55, 0.26, 0.04, TROUSERS, (s * 0.14, 0.42, 0.0)))
        m.merge(M.bevel_box(0.24, 0.14, 0.34, 0.04, P.PANEL, (s * 0.14, 0.19, 0.04)))
    torso = M.lathe([(0.3, 0.68), (0.34, 0.95), (0.3, 1.25), (0.18, 1.32)], 8, JACKET)
    m.merge(torso)
    for s in (-1, 1):  # arms
        arm = M.tube([(s * 0.36, 1.22, 0.0), (s * 0.44, 0.98, 0.05), (s * 0.42, 0.76, 0.1)], [0.09, 0.08, 0.07], 6, JACKET)
        m.merge(arm)
        m.merge(M.icosphere(0.08, P.SKIN, 0).translate(s * 0.42, 0.7, 0.11))
    m.merge(M.icosphere(0.2, P.SKIN, 1).scale(1.0, 1.1, 1.0).translate(0, 1.52, 0.02))
    hat = M.lathe([(0.3, 1.6), (0.2, 1.64), (0.17, 1.76), (0.0, 1.78)], 10, P.shade(P.DANGER, 0.8))
    m.merge(hat)
    pack = M.bevel_box(0.42, 0.48, 0.22, 0.05, P.WOOD, (0, 1.0, -0.3))
    pack.merge(M.cylinder(0.1, 0.46, 6, P.mix(P.WOOD, P.EARTH_LIGHT, 0.5)).rotate((0, 0, 1), 90).translate(0.23, 1.3, -0.3))
    m.merge(pack)
    return m.vary(0.03, seed=4)


def build():
    return Model("Token", [Node("Token", figure())], extras={"kind": "token"})
