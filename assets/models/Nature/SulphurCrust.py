"""A yellow crust of sulphur on a flat grey stone: bright crystals that stand out against the quarry floor."""
import random

from model import flora
from model import mesh as M
from model import palette as P
from model.gltf import Model, Node

SULPHUR = P.mix(P.GOLD, P.GRASS_LIGHT, 0.25)


def build():
    rng = random.Random(8)
    m = flora.rock(41, size=0.7, flat=0.35, colour=P.shade(P.STONE, 0.85))
    for k in range(9):
        x, z = rng.uniform(-0.25, 0.25), rng.uniform(-0.2, 0.2)
        crystal = M.lathe([(0.05, 0.0), (0.0, rng.uniform(0.08, 0.16))], 4, P.shade(SULPHUR, rng.uniform(0.9, 1.1)))
        m.merge(crystal.translate(x, 0.16, z))
    return Model("SulphurCrust", [Node("Sulphur", m)], extras={"kind": "grass"})
