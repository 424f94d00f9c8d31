"""A mossy stump's foot with a ring of field mushrooms; the caps are the model MushroomCaps (picked away)."""
import math
import random

from model import flora
from model import mesh as M
from model import palette as P
from model.gltf import Model, Node


def moss():
    m = M.lathe([(0.45, 0.0), (0.3, 0.08), (0.0, 0.1)], 8, P.GRASS_DARK)
    stump, _ = flora.tree("oak", 90)
    return m.merge(stump.scale(0.8, 0.6, 0.8))


def caps():
    rng = random.Random(44)
    m = M.Mesh()
    for k in range(6):
        a = 2 * math.pi * k / 6 + rng.uniform(-0.3, 0.3)
        r = rng.uniform(0.3, 0.42)
        x, z, h = math.cos(a) * r, math.sin(a) * r, rng.uniform(0.08, 0.16)
        m.merge(M.cylinder(0.02, h, 5, P.TEXT).translate(x, 0.02, z))
        cap = M.lathe([(0.07, 0.0), (0.06, 0.03), (0.0, 0.05)], 6, P.mix(P.EARTH_LIGHT, P.TEXT, 0.35))
        m.merge(cap.translate(x, h, z))
    return m


def build():
    return Model("Mushrooms", [Node("Moss", moss())], extras={"kind": "berry"})
