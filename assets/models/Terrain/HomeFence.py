"""The rail fence that closes the start of the home meadow while the first steps are learnt: posts every two metres
round the rucksack, the oak and the start, each post set on the meadow's own ground. Modelled where it stands in the
world (the template is placed at the origin)."""
import math
import pathlib
import runpy

from model import mesh as M
from model import palette as P
from model import terrain
from model.gltf import Model, Node

HOME = runpy.run_path(str(pathlib.Path(__file__).with_name("Home.py")))
# Corners of the enclosure in game metres (x, z), walked in order.
CORNERS = [(-18.0, -5.0), (6.5, -5.0), (6.5, 15.5), (-18.0, 15.5)]
POST_SPACING = 2.0  # metres
POST_HEIGHT = 1.2  # metres above the ground


def posts():
    """Every post's game (x, z)."""
    out = []
    for a, b in zip(CORNERS, CORNERS[1:] + CORNERS[:1]):
        n = max(1, round(math.hypot(b[0] - a[0], b[1] - a[1]) / POST_SPACING))
        out += [(a[0] + (b[0] - a[0]) * k / n, a[1] + (b[1] - a[1]) * k / n) for k in range(n)]
    return out


def build():
    _, _, field, _ = terrain.build(HOME["LAND"])
    pts = posts()
    m = M.Mesh()
    for k, (x, z) in enumerate(pts):
        y = field.sample(x, z)
        post = M.cylinder(0.07, POST_HEIGHT + 0.25, 5, P.WOOD_DARK if k % 3 else P.WOOD, top_radius=0.06)
        m.merge(post.translate(-x, y - 0.2, z))
        nx, nz = pts[(k + 1) % len(pts)]
        ny = field.sample(nx, nz)
        for h in (0.45, 0.95):  # two rails to the next post
            m.merge(M.tube([(-x, y + h, z), (-nx, ny + h, nz)], [0.04, 0.04], 4, P.EARTH_LIGHT if h > 0.5 else P.WOOD,
                           caps=False))
    return Model("HomeFence", [Node("Fence", m.vary(0.06, seed=101))], extras={"kind": "fence", "corners": CORNERS})
