"""A clump of reeds: tall thin blades leaning out of the shallows, with brown seed heads on stiff stems."""
import math
import random

from model import mesh as M
from model import palette as P
from model.gltf import Model, Node


def build():
    rng = random.Random(33)
    m = M.Mesh()
    for k in range(14):
        a = rng.uniform(0, 2 * math.pi)
        base = (math.cos(a) * rng.uniform(0, 0.2), 0.0, math.sin(a) * rng.uniform(0, 0.2))
        h = rng.uniform(0.8, 1.3)
        lean = (math.cos(a) * h * 0.2, h, math.sin(a) * h * 0.2)
        tip = (base[0] + lean[0], lean[1], base[2] + lean[2])
        side = (-math.sin(a) * 0.03, 0, math.cos(a) * 0.03)
        i0 = m.vertex((base[0] - side[0], 0, base[2] - side[2]))
        i1 = m.vertex((base[0] + side[0], 0, base[2] + side[2]))
        i2 = m.vertex(tip)
        colour = [P.GRASS, P.GRASS_LIGHT, P.mix(P.GRASS_LIGHT, P.EARTH_LIGHT, 0.4)][k % 3]
        m.face([i0, i1, i2], colour)
        m.face([i0, i2, i1], P.shade(colour, 0.85))
    for k in range(5):  # seed heads
        x, z = rng.uniform(-0.15, 0.15), rng.uniform(-0.15, 0.15)
        h = rng.uniform(1.0, 1.4)
        m.merge(M.cylinder(0.008, h, 3, P.GRASS_DARK).translate(x, 0, z))
        m.merge(M.cylinder(0.035, 0.16, 5, P.WOOD).translate(x, h - 0.1, z))
    return Model("Reeds", [Node("Reeds", m)], extras={"kind": "grass"})
