"""The flash at a gun's muzzle, drawn glowing: a star across the bore and three crossed flames thrown forward
(+z), hot white in the middle and orange at the tips; its origin on the muzzle."""
import math

from model import mesh as M
from model import palette as P
from model.gltf import Model, Node

HOT = P.mix(P.TEXT, P.GOLD, 0.55)
FLAME = P.mix(P.GOLD, P.DANGER, 0.65)
POINTS = 7


def build():
    m = M.Mesh()
    centre = m.vertex((0.0, 0.0, 0.01))
    for k in range(POINTS):  # the star across the bore, facing forward and back
        a0, a1 = 2 * math.pi * k / POINTS, 2 * math.pi * (k + 0.5) / POINTS
        r_out, r_in = 0.07 if k % 2 else 0.05, 0.02
        tip = m.vertex((r_out * math.cos(a1), r_out * math.sin(a1), 0.012))
        left = m.vertex((r_in * math.cos(a0), r_in * math.sin(a0), 0.01))
        right = m.vertex((r_in * math.cos(a0 + 2 * math.pi / POINTS), r_in * math.sin(a0 + 2 * math.pi / POINTS),
                          0.01))
        m.face([centre, left, right], HOT)
        m.face([left, tip, right], FLAME)
    for k in range(3):  # flames along the shot, each a flat diamond turned about the bore
        a = math.pi * k / 3
        side = (0.034 * math.cos(a), 0.034 * math.sin(a), 0.0)
        base = m.vertex((0.0, 0.0, 0.0))
        mid_l = m.vertex((side[0], side[1], 0.06))
        mid_r = m.vertex((-side[0], -side[1], 0.06))
        tip = m.vertex((0.0, 0.0, 0.17))
        m.face([base, mid_l, mid_r], HOT)
        m.face([mid_l, tip, mid_r], FLAME)
    return Model("MuzzleFlash", [Node("MuzzleFlash", m)], extras={"kind": "effect"})
