"""The iron helmet: a riveted dome with a boss on its crown, a rim and a nose guard; worn on the head attachment, so its
origin is the head's pivot. The rim sits on the brow, above the eyes."""
import math

from model import mesh as M
from model import palette as P
from model.gltf import Model, Node

IRON = P.shade(P.STONE, 0.85)
LIFT = 0.035  # metres the whole helmet sits above where a rim would cover the eyes
DEPTH = 1.1  # front to back, against side to side, as the head is


def build():
    dome = M.lathe([(0.135, 0.1), (0.138, 0.18), (0.12, 0.26), (0.07, 0.31), (0.0, 0.32)], 10, IRON)
    dome.scale(1.0, 1.0, DEPTH)
    rim = M.cylinder(0.148, 0.025, 10, P.shade(IRON, 0.7)).scale(1.0, 1.0, DEPTH).translate(0, 0.1, 0)
    ridge = M.lathe([(0.02, 0.3), (0.012, 0.335), (0.0, 0.34)], 6, P.shade(IRON, 1.15))  # the crown's boss
    nose = M.box(0.025, 0.1, 0.015, P.shade(IRON, 0.75), (0, 0.065, 0.158))
    rivets = []
    for x in (-0.09, -0.045, 0.045, 0.09):  # on the dome's surface, each turned to face out from it
        z = DEPTH * math.sqrt(0.137 ** 2 - x ** 2)
        rivet = M.box(0.015, 0.015, 0.012, P.GOLD, (0, 0, 0)).rotate((0, 1, 0), math.degrees(math.atan2(x, z)))
        rivets.append(rivet.translate(x, 0.14, z))
    m = M.merge(dome, rim, ridge, nose, *rivets).translate(0, LIFT, 0).vary(0.04, seed=7)
    return Model("Head_IronHelmet", [Node("Head_IronHelmet", m)], extras={"kind": "garment", "part": "head"})
