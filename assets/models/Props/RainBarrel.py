"""A rain barrel: a hooped wooden barrel under a bent gutter. Its water is the model RainBarrelWater, which the scene
object hides once it has been drunk."""
from model import mesh as M
from model import palette as P
from model.gltf import Model, Node

PROFILE = [(0.3, 0.0), (0.36, 0.25), (0.38, 0.45), (0.36, 0.65), (0.31, 0.9)]


def barrel():
    m = M.lathe(PROFILE, 10, P.WOOD, cap_top=False)
    m.merge(M.lathe([(0.29, 0.88), (0.29, 0.2)], 10, P.shade(P.WOOD_DARK, 0.7), cap_bottom=False, cap_top=False))
    for y, r in ((0.12, 0.345), (0.45, 0.39), (0.8, 0.34)):
        m.merge(M.cylinder(r, 0.05, 10, P.shade(P.STONE, 0.5)).translate(0, y, 0))
    m.merge(M.box(0.08, 1.3, 0.08, P.WOOD_DARK, (0.0, 0.65, -0.42)))
    m.merge(M.box(0.12, 0.06, 0.5, P.shade(P.STONE, 0.7), (0.0, 1.25, -0.2)))  # the gutter over it
    return m.vary(0.05, seed=91)


def water():
    return M.cylinder(0.28, 0.02, 10, P.WATER).translate(0, 0.78, 0)


def build():
    return Model("RainBarrel", [Node("Barrel", barrel())], extras={"kind": "berry"})
