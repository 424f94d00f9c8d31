"""The fur hat: a tall pale fur crown with ear flaps, against the cold; worn on the head attachment, so its origin is
the head's pivot. The rim sits on the brow, above the eyes, and the flaps hang over the ears to the jaw."""
from model import mesh as M
from model import palette as P
from model.gltf import Model, Node

FUR = P.mix(P.EARTH_LIGHT, P.TEXT, 0.45)
RIM = 0.155  # metres above the head's pivot: just over the brows


def build():
    crown = M.lathe([(0.138, RIM + 0.01), (0.143, RIM + 0.1), (0.128, RIM + 0.19), (0.0, RIM + 0.21)], 9, FUR)
    crown.scale(1.0, 1.0, 1.1).displace(0.012, 14.0, seed=4)
    rim = M.cylinder(0.148, 0.05, 9, P.shade(FUR, 0.85)).scale(1.0, 1.0, 1.1).translate(0, RIM, 0)
    rim.displace(0.01, 16.0, seed=5)
    flaps = [M.bevel_box(0.028, 0.13, 0.085, 0.01, P.shade(FUR, 0.9), (x, RIM - 0.05, -0.01)) for x in (-0.133, 0.133)]
    m = M.merge(crown, rim, *flaps).vary(0.05, seed=6)
    return Model("Head_FurHat", [Node("Head_FurHat", m)], extras={"kind": "garment", "part": "head"})
