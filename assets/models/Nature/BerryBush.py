"""A berry bush. The berries are their own node: hide it and the bush has been picked."""
import random

from model import flora
from model import mesh as M
from model import palette as P
from model import vmath as vm
from model.gltf import Model, Node

SEED = 14


def berries(spots):
    rng = random.Random(SEED)
    m = M.Mesh()
    for centre, radius in spots:
        for _ in range(5):
            d = vm.norm((rng.uniform(-1, 1), rng.uniform(-0.2, 0.9), rng.uniform(-1, 1)))
            p = vm.add(centre, vm.mul(d, radius * 0.95))
            berry = M.lathe([(0.0, -0.045), (0.045, 0.0), (0.0, 0.045)], 4, P.DANGER, phase=rng.uniform(0, 1.5))
            m.merge(berry.translate(*p))
    return m.vary(0.1, SEED)


def build():
    leaves, spots = flora.bush(SEED)
    return Model("BerryBush", [Node("Bush", leaves, children=[Node("Berries", berries(spots))])],
                 extras={"kind": "berry", "fruit": "Berries"})
