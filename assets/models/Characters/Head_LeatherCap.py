"""The leather cap: a rounded crown with a stitched band and a short peak; worn on the head attachment, so its
origin is the head's pivot."""
from model import mesh as M
from model import palette as P
from model.gltf import Model, Node

LEATHER = P.shade(P.WOOD, 1.1)


def build():
    crown = M.lathe([(0.128, 0.13), (0.13, 0.2), (0.112, 0.26), (0.07, 0.3), (0.0, 0.31)], 8, LEATHER)
    crown.scale(1.0, 1.0, 1.12).displace(0.006, 12.0, seed=2)
    band = M.cylinder(0.132, 0.03, 8, P.WOOD_DARK).scale(1.0, 1.0, 1.12).translate(0, 0.125, 0)
    peak = M.bevel_box(0.2, 0.02, 0.1, 0.008, P.shade(LEATHER, 0.85), (0, 0.13, 0.16)).rotate((1, 0, 0), -12,
                                                                                             (0, 0.13, 0.12))
    m = M.merge(crown, band, peak).vary(0.05, seed=3)
    return Model("Head_LeatherCap", [Node("Head_LeatherCap", m)], extras={"kind": "garment", "part": "head"})
