"""A stretch of the ruined camp's old wall: rough courses of stone, broken down to a ragged top at one end, low
enough to climb. Four metres long, 1.3 m high, 0.7 m thick, standing on its foot."""
import random

from model import mesh as M
from model import palette as P
from model.gltf import Model, Node

LENGTH, HEIGHT, THICK = 4.0, 1.3, 0.7  # metres


def build():
    rng = random.Random(512)
    m = M.Mesh()
    blocks = 5
    for k in range(blocks):
        w = LENGTH / blocks
        x = -LENGTH / 2 + w * (k + 0.5)
        top = HEIGHT * (1.0 - 0.45 * max(0, k - 2) / 2) * rng.uniform(0.9, 1.0)
        for course, (y0, y1) in enumerate(((0.0, top * 0.5), (top * 0.5, top))):
            col = P.shade(P.STONE, rng.uniform(0.78, 0.98))
            if course == 1 and k == blocks - 1:
                col = P.mix(col, P.GRASS_DARK, 0.35)  # moss where the wall has fallen
            m.merge(M.box(w * rng.uniform(0.94, 1.02), y1 - y0, THICK * rng.uniform(0.92, 1.0), col,
                          (x + rng.uniform(-0.03, 0.03), (y0 + y1) / 2 - 0.15, rng.uniform(-0.03, 0.03))))
    rubble = M.icosphere(0.25, P.shade(P.STONE, 0.8), 0).scale(1.2, 0.6, 1.0).translate(LENGTH / 2 + 0.3, 0.05, 0.2)
    return Model("RuinWall", [Node("RuinWall", m.merge(rubble).vary(0.03, seed=4))], extras={"kind": "scenery"})
