"""A stretch of a ruined house wall in the old camp: rough courses of stone with a ragged top, high enough to need a
climb and low enough to climb. Four metres long, 2.1 to 2.4 m high, 0.7 m thick, standing on its foot."""
import random

from model import mesh as M
from model import palette as P
from model.gltf import Model, Node

LENGTH, HEIGHT, THICK = 4.0, 2.4, 0.7  # metres


def build():
    rng = random.Random(512)
    m = M.Mesh()
    blocks = 5
    for k in range(blocks):
        w = LENGTH / blocks
        x = -LENGTH / 2 + w * (k + 0.5)
        top = HEIGHT * (1.0 - 0.12 * max(0, k - 2) / 2) * rng.uniform(0.95, 1.0)
        for course, (y0, y1) in enumerate(((0.0, top * 0.35), (top * 0.35, top * 0.7), (top * 0.7, top))):
            col = P.shade(P.STONE, rng.uniform(0.78, 0.98))
            if course == 2 and k >= blocks - 2:
                col = P.mix(col, P.GRASS_DARK, 0.35)  # moss where the wall has fallen
            m.merge(M.box(w * rng.uniform(0.94, 1.02), y1 - y0, THICK * rng.uniform(0.92, 1.0), col,
                          (x + rng.uniform(-0.03, 0.03), (y0 + y1) / 2 - 0.15, rng.uniform(-0.03, 0.03))))
    rubble = M.icosphere(0.25, P.shade(P.STONE, 0.8), 0).scale(1.2, 0.6, 1.0).translate(LENGTH / 2 + 0.3, 0.05, 0.2)
    return Model("RuinWall", [Node("RuinWall", m.merge(rubble).vary(0.03, seed=4))], extras={"kind": "scenery"})
