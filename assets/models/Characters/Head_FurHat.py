"""The fur hat: a tall pale fur crown with ear flaps, against the cold; worn on the head attachment, so its origin is
the head's pivot."""
from model import mesh as M
from model import palette as P
from model.gltf import Model, Node

FUR = P.mix(P.EARTH_LIGHT, P.TEXT, 0.45)


def build():
    crown = M.lathe([(0.14, 0.12), (0.145, 0.22), (0.13, 0.32), (0.0, 0.34)], 9, FUR).scale(1.0, 1.0, 1.1)
    crown.displace(0.012, 14.0, seed=4)
    rim = M.cylinder(0.15, 0.05, 9, P.shade(FUR, 0.85)).scale(1.0, 1.0, 1.1).translate(0, 0.11, 0)
    rim.displace(0.01, 16.0, seed=5)
    flaps = [M.bevel_box(0.03, 0.12, 0.09, 0.01, P.shade(FUR, 0.9), (x, 0.05, -0.005)) for x in (-0.14, 0.14)]
    m = M.merge(crown, rim, *flaps).vary(0.05, seed=6)
    return Model("Head_FurHat", [Node("Head_FurHat", m)], extras={"kind": "garment", "part": "head"})
