"""A soft ring of light on the gate's threshold, the mark of a way out."""
import math

from model import mesh as M
from model import palette as P
from model.gltf import Model, Node


def build():
    m = M.Mesh()
    sides = 16
    for k in range(sides):
        a0, a1 = 2 * math.pi * k / sides, 2 * math.pi * (k + 1) / sides
        pts = [(math.cos(a) * r, 0.06, math.sin(a) * r) for a, r in ((a0, 0.9), (a1, 0.9), (a1, 1.2), (a0, 1.2))]
        ids = [m.vertex(p) for p in pts]
        m.face(ids[::-1], P.ACCENT)
    for k in range(6):  # motes rising from the ring
        a = k * 1.05
        m.merge(M.icosphere(0.05, P.mix(P.ACCENT, P.TEXT, 0.4), 0).translate(math.cos(a), 0.4 + 0.25 * (k % 3),
                                                                               math.sin(a)))
    return Model("GateGlow", [Node("Glow", m)], extras={"kind": "effect"})
