"""A building site's groundwork: a plank floor pegged out with corner stakes and a string along its edges, a stack of timber and
a bucket of pegs beside it. It lies under a building's own floor, so it shows only while the building is a site (the
building above is then drawn as a faint outline). `site(width, depth)` serves each building; built alone it is the
two-metre square."""
import random

from model import mesh as M
from model import palette as P
from model.gltf import Model, Node

STRING = P.mix(P.TEXT, P.GOLD, 0.3)


def site(width, depth, seed=1):
    rng = random.Random(seed)
    m = M.Mesh()
    planks = max(3, int(width / 0.3))
    for k in range(planks):  # floor boards, a little uneven
        x = -width / 2 + (k + 0.5) * width / planks
        m.merge(M.box(width / planks - 0.02, 0.05, depth * rng.uniform(0.92, 1.0),
                      P.shade(P.EARTH_LIGHT, rng.uniform(0.85, 1.0)), (x, 0.03, 0)))
    corners = [(sx * width / 2, sz * depth / 2) for sx in (-1, 1) for sz in (-1, 1)]  # under the finished posts
    for x, z in corners:  # stakes
        m.merge(M.box(0.06, 0.45, 0.06, P.WOOD, (x, 0.22, z)))
    order = [corners[0], corners[1], corners[3], corners[2]]
    for a, b in zip(order, order[1:] + order[:1]):  # the string between them
        m.merge(M.tube([(a[0], 0.08, a[1]), (b[0], 0.08, b[1])], [0.008, 0.008], 3, STRING, caps=False))
    side = width / 2 + 0.7
    for k in range(4):  # timber stacked beside the plot
        m.merge(M.box(0.16, 0.12, depth * 0.9, P.shade(P.WOOD, 0.9 + 0.05 * (k % 2)),
                      (side + (k % 2) * 0.18 - 0.09, 0.06 + (k // 2) * 0.12, 0)))
    m.merge(M.cylinder(0.14, 0.26, 7, P.shade(P.STONE, 0.7), top_radius=0.16).translate(side, 0, depth / 2 + 0.2))
    for k in range(4):
        m.merge(M.box(0.03, 0.2, 0.03, P.WOOD, (side - 0.05 + 0.03 * k, 0.3, depth / 2 + 0.2)))
    return m.vary(0.04, seed=seed)


def build():
    return Model("Site", [Node("Site", site(2.0, 2.0))], extras={"kind": "site"})
