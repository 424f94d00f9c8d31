"""A stretch of old dry-stone field wall, four metres long and chest high, coursed from rough blocks with a row of
capstones and a little moss: low enough to climb over."""
import random

from model import mesh as M
from model import palette as P
from model.gltf import Model, Node

LENGTH, HEIGHT, DEPTH = 4.0, 1.3, 0.7  # metres


def build():
    rng = random.Random(29)
    m = M.Mesh()
    courses = 4
    for row in range(courses):
        y = row * HEIGHT / (courses + 0.5)
        x = -LENGTH / 2 + (0.2 if row % 2 else 0.0)
        while x < LENGTH / 2 - 0.1:
            w = min(rng.uniform(0.45, 0.75), LENGTH / 2 - x)
            h = HEIGHT / (courses + 0.5) * rng.uniform(0.9, 1.05)
            d = DEPTH * (1.0 - 0.08 * row) * rng.uniform(0.92, 1.0)
            c = P.shade(P.STONE, rng.uniform(0.78, 1.02))
            m.merge(M.bevel_box(w - 0.03, h, d, 0.05, c, (x + w / 2, y + h / 2, rng.uniform(-0.03, 0.03))))
            x += w
    x = -LENGTH / 2
    while x < LENGTH / 2 - 0.1:  # capstones set on edge
        w = min(rng.uniform(0.22, 0.32), LENGTH / 2 - x)
        cap = M.bevel_box(w - 0.02, 0.3, DEPTH * 0.6, 0.04, P.shade(P.STONE, rng.uniform(0.85, 1.05)),
                          (x + w / 2, HEIGHT - 0.05, 0))
        cap.paint_by(lambda c, n, old: P.GRASS_DARK if n[1] > 0.8 and rng.random() < 0.4 else old)
        m.merge(cap)
        x += w
    return Model("StoneWall", [Node("StoneWall", m)], extras={"kind": "wall", "length": LENGTH, "height": HEIGHT})
