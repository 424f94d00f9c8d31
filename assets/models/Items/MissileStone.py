"""The stone a zombie hurls: a fist-sized lump of grey rock, chipped and uneven, its origin at its centre."""
from model import mesh as M
from model import palette as P
from model.gltf import Model, Node

RADIUS = 0.13  # metres


def build():
    m = M.icosphere(RADIUS, P.STONE, 1).scale(1.0, 0.82, 1.12)
    m.displace(0.035, 6.0, seed=11)
    m.merge(M.icosphere(RADIUS * 0.45, P.shade(P.STONE, 0.8), 0).translate(0.06, 0.05, 0.07).displace(0.01, 9.0, seed=3))
    m.vary(0.08, seed=5)
    return Model("MissileStone", [Node("MissileStone", m)], extras={"kind": "projectile", "radius": RADIUS})
