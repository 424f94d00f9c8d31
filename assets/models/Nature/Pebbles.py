"""A scatter of flint pebbles: dark, sharp-edged nodules with pale chipped faces, small enough to pocket."""
import random

from model import flora
from model import mesh as M
from model import palette as P
from model.gltf import Model, Node

FLINT = P.mix(P.PANEL_RAISED, P.STONE, 0.45)


def build():
    rng = random.Random(4)
    m = M.Mesh()
    for k in range(6):
        size = rng.uniform(0.1, 0.2)
        rock = flora.rock(300 + k, size=size, flat=0.6, colour=FLINT)
        rock.paint_by(lambda c, n, old: P.TEXT if n[1] > 0.6 and rng.random() < 0.3 else old)
        m.merge(rock.translate(rng.uniform(-0.3, 0.3), 0, rng.uniform(-0.3, 0.3)))
    return Model("Pebbles", [Node("Pebbles", m)], extras={"kind": "grass"})
