"""The spike trap the player sets down: a round iron plate with a ring of sharpened spikes and a pressure pad in
the middle, staked to the ground; its origin on the ground at its centre."""
import math

from model import mesh as M
from model import palette as P
from model.gltf import Model, Node

IRON = P.shade(P.STONE, 0.65)
RADIUS = 0.32  # metres


def build():
    plate = M.cylinder(RADIUS, 0.04, 10, IRON, top_radius=RADIUS * 0.95)
    rim = M.cylinder(RADIUS + 0.02, 0.02, 10, P.shade(IRON, 0.7))
    pad = M.cylinder(0.1, 0.06, 8, P.WOOD, top_radius=0.09)
    mark = M.cylinder(0.05, 0.065, 6, P.DANGER)
    parts = [plate, rim, pad, mark]
    for k in range(10):
        a = 2 * math.pi * k / 10
        for r, h in ((RADIUS * 0.8, 0.16), (RADIUS * 0.5, 0.11)):
            spike = M.lathe([(0.022, 0.0), (0.0, h)], 4, P.shade(P.STONE, 1.05), phase=a)
            lean = 12 if r > 0.2 else 6
            spike.rotate((math.cos(a + math.pi / 2), 0, -math.sin(a + math.pi / 2)), -lean)
            parts.append(spike.translate(r * math.sin(a), 0.03, r * math.cos(a)))
    for k in range(3):  # stakes through the rim
        a = 2 * math.pi * k / 3 + 0.4
        parts.append(M.box(0.04, 0.05, 0.04, P.WOOD_DARK, ((RADIUS + 0.02) * math.sin(a), 0.025,
                                                          (RADIUS + 0.02) * math.cos(a))))
    m = M.merge(*parts).vary(0.05, seed=21)
    return Model("Trap", [Node("Trap", m)], extras={"kind": "trap", "radius": RADIUS})
