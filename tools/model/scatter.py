"""The invisible surface a play map grows its random resources and monsters on: the map's own ground lifted a few
centimetres, over open ground only. Cells near the cliffs, on paths, in water or round the spots a scene keeps clear
(the start, the exit, the fixed boxes, the landmark) are left out, so nothing random lands there."""
import math

from . import mesh as M
from . import palette as P
from . import terrain
from .gltf import Model, Node

LIFT = 0.03  # metres above the drawn ground
PATH_CLEARANCE = 2.0  # metres either side of a path
STEEP = 0.5  # a cell whose corners differ by more than this (m) is a bank, not a place to stand things


def open_ground(land, field, x, z, edge, keep):
    if max(abs(x), abs(z)) > edge:
        return False
    if terrain.path_distance(land, x, z) < PATH_CLEARANCE:
        return False
    if land.lake and math.hypot(x - land.lake[0], z - land.lake[1]) < land.lake[2] * 1.05:
        return False
    if any(math.hypot(x - a, z - b) < r for a, b, r in keep):
        return False
    return True


def model(land, name, edge, keep):
    """The scatter surface of `land` inside `edge` metres of the centre, leaving out the (x, z, radius) spots."""
    _, _, field, _ = terrain.build(land)
    m = M.Mesh()
    for j in range(field.rows - 1):
        for i in range(field.columns - 1):
            x0, z0 = field.origin[0] + i * field.cell, field.origin[1] + j * field.cell
            if not open_ground(land, field, x0 + field.cell / 2, z0 + field.cell / 2, edge, keep):
                continue
            c = [(x0, field.at(i, j), z0), (x0 + field.cell, field.at(i + 1, j), z0),
                 (x0, field.at(i, j + 1), z0 + field.cell), (x0 + field.cell, field.at(i + 1, j + 1), z0 + field.cell)]
            if max(p[1] for p in c) - min(p[1] for p in c) > STEEP * field.cell:
                continue
            ids = [m.vertex(terrain.to_gltf((p[0], p[1] + LIFT, p[2]))) for p in c]
            for tri in ((0, 1, 3), (0, 3, 2)):  # wound as the ground is, so faces stay upward after the x mirror
                a, b, d = (ids[k] for k in tri)
                m.f.append((a, d, b, P.GRASS) if terrain._up_after_flip(m, a, b, d) else (a, b, d, P.GRASS))
    return Model(name, [Node("Scatter", m)], extras={"kind": "scatter"})
