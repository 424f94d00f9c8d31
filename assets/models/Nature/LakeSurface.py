"""The open water of a lake: a round sheet at y = 0, 21 m across its radius, cut into cells small enough for the
water shader's long swells to bend it. It reaches a little under the shore all round, so no gap shows at the edge;
the scene gives it the water material."""
import math

from model import mesh as M
from model import palette as P
from model.gltf import Model, Node

RADIUS = 21.0  # metres
CELLS = 14  # across the diameter


def build():
    m = M.Mesh()
    step = 2 * RADIUS / CELLS
    index = {}

    def at(i, j):
        if (i, j) not in index:
            x, z = -RADIUS + i * step, -RADIUS + j * step
            # pull the rim in onto the circle so the outline is round, not stepped
            r = math.hypot(x, z)
            if r > RADIUS:
                x, z = x * RADIUS / r, z * RADIUS / r
            index[(i, j)] = m.vertex((x, 0.0, z))
        return index[(i, j)]

    for i in range(CELLS):
        for j in range(CELLS):
            cx, cz = -RADIUS + (i + 0.5) * step, -RADIUS + (j + 0.5) * step
            if math.hypot(cx, cz) > RADIUS + step * 0.5:
                continue
            m.face([at(i, j), at(i, j + 1), at(i + 1, j + 1), at(i + 1, j)], P.WATER, outward_from=(cx, -1.0, cz))
    return Model("LakeSurface", [Node("LakeSurface", m)])
