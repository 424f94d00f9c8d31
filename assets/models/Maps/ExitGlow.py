"""The light over a resource map's way out, shown in the map's last 45 seconds: a ring on the ground, thin shafts
rising from it and motes hanging in them, in the accent colour so it can be found from across the map."""
import math

from model import mesh as M
from model import palette as P
from model.gltf import Model, Node

INNER, OUTER = 1.1, 1.45  # metres: the ring
SHAFTS = 8


def build():
    m = M.Mesh()
    sides = 20
    for k in range(sides):
        a0, a1 = 2 * math.pi * k / sides, 2 * math.pi * (k + 1) / sides
        pts = [(math.cos(a) * r, 0.06, math.sin(a) * r) for a, r in ((a0, INNER), (a1, INNER), (a1, OUTER),
                                                                      (a0, OUTER))]
        m.face([m.vertex(p) for p in pts][::-1], P.ACCENT)
    light = P.mix(P.ACCENT, P.TEXT, 0.45)
    for k in range(SHAFTS):
        a = 2 * math.pi * (k + 0.5) / SHAFTS
        h = 2.2 + 0.9 * ((k * 5) % 3)
        shaft = M.lathe([(0.07, 0.0), (0.03, h * 0.7), (0.0, h)], 4, light if k % 2 else P.ACCENT)
        m.merge(shaft.translate(math.cos(a) * (INNER + OUTER) / 2, 0.05, math.sin(a) * (INNER + OUTER) / 2))
    for k in range(10):
        a = k * 2.4
        m.merge(M.icosphere(0.06, light, 0).translate(math.cos(a) * 0.9, 0.6 + 0.35 * (k % 5), math.sin(a) * 0.9))
    return Model("ExitGlow", [Node("ExitGlow", m)], extras={"kind": "effect"})
