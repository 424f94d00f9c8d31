"""A rotten trunk fallen across the path: broken at one end, roots torn up at the other, moss along its back."""
import random

from model import mesh as M
from model import palette as P
from model.gltf import Model, Node


def build():
    rng = random.Random(7)
    trunk = M.tube([(-2.2, 0.35, 0.0), (-0.6, 0.42, 0.1), (0.9, 0.38, -0.05), (2.3, 0.3, 0.05)],
                   [0.42, 0.38, 0.34, 0.3], 7, P.WOOD)
    trunk.displace(0.05, 2.0, seed=7)
    trunk.paint_by(lambda c, n, old: P.GRASS_DARK if n[1] > 0.7 and rng.random() < 0.6 else old)
    roots = M.Mesh()
    for k in range(5):
        a = k * 72
        root = M.tube([(-2.2, 0.4, 0.0), (-2.55, 0.2 + 0.25 * (k % 3), 0.3), (-2.8, 0.0, 0.5)], [0.12, 0.08, 0.03], 4,
                      P.WOOD_DARK, caps=False)
        roots.merge(root.rotate((1, 0, 0), a, (-2.2, 0.4, 0.0)))
    for k in range(3):  # splinters at the broken end
        roots.merge(M.lathe([(0.08, 0.0), (0.0, 0.35)], 4, P.EARTH_LIGHT).rotate((0, 0, 1), -80 + k * 10).translate(
            2.3, 0.3 + (k - 1) * 0.12, (k - 1) * 0.1))
    branch = M.tube([(0.3, 0.6, 0.1), (0.6, 1.2, 0.5), (0.7, 1.5, 0.9)], [0.09, 0.06, 0.03], 4, P.WOOD, caps=False)
    mesh = trunk.merge(roots, branch).vary(0.06, seed=8)
    return Model("FallenTrunk", [Node("FallenTrunk", mesh)], extras={"kind": "block"})
