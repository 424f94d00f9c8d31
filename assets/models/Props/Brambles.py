"""A bramble thicket: tangled thorny canes arching out of a low dark mound, dotted with a few red berries."""
import math
import random

from model import flora
from model import mesh as M
from model import palette as P
from model.gltf import Model, Node


def build():
    rng = random.Random(17)
    m = M.Mesh()
    for k in range(3):
        leaves, _ = flora.bush(80 + k, size=0.9)
        m.merge(leaves.paint_by(lambda c, n, old: P.shade(old, 0.8)).translate(-1.3 + 1.3 * k, 0, rng.uniform(-0.2, 0.2)))
    for k in range(14):  # arching canes
        a = rng.uniform(0, 2 * math.pi)
        x0 = rng.uniform(-1.8, 1.8)
        start = (x0, 0.1, rng.uniform(-0.3, 0.3))
        mid = (x0 + math.cos(a) * 0.5, rng.uniform(0.9, 1.4), math.sin(a) * 0.5)
        end = (x0 + math.cos(a) * 1.0, 0.1, math.sin(a) * 0.9)
        m.merge(M.tube([start, mid, end], [0.03, 0.025, 0.01], 3, P.mix(P.WOOD, P.DANGER, 0.25), caps=False))
        m.merge(M.icosphere(0.04, P.DANGER, 0).translate(*mid))
    return Model("Brambles", [Node("Brambles", m.vary(0.06, seed=18))], extras={"kind": "block"})
