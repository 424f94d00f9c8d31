"""The surface on which the home meadow grows its random resources once the first steps are done: the meadow's own
ground lifted a few centimetres, over the open grass only (not the levelled camp, the paths, the buildings' plots
or the cliffs). It is never drawn; the scene gives it a collider on the scatter layer."""
import math
import pathlib
import runpy

from model import mesh as M
from model import palette as P
from model import terrain
from model.gltf import Model, Node

HOME = runpy.run_path(str(pathlib.Path(__file__).with_name("Home.py")))
LIFT = 0.03  # metres above the drawn ground
CAMP_RADIUS = 11.0  # metres kept clear round the camp's centre
PATH_CLEARANCE = 2.5  # metres either side of a path
EDGE = 42.0  # metres from the centre where the cliffs begin to rise
PLOTS = [(16, -6), (-6, -17), (4, -11), (10, 14), (26, -19), (-26, -21), (-25, 16), (23.25, 27.73),
         (-14, -15)]  # kept 4 m clear; the last is the stone terrace by the west path
PLOT_RADIUS = 4.0


def open_grass(land, x, z):
    if math.hypot(x, z) < CAMP_RADIUS or max(abs(x), abs(z)) > EDGE:
        return False
    if terrain.path_distance(land, x, z) < PATH_CLEARANCE:
        return False
    return all(math.hypot(x - a, z - b) > PLOT_RADIUS for a, b in PLOTS)


def build():
    land = HOME["LAND"]
    _, _, field, _ = terrain.build(land)
    m = M.Mesh()
    for j in range(field.rows - 1):
        for i in range(field.columns - 1):
            x0, z0 = field.origin[0] + i * field.cell, field.origin[1] + j * field.cell
            if not open_grass(land, x0 + field.cell / 2, z0 + field.cell / 2):
                continue
            c = [(x0, field.at(i, j), z0), (x0 + field.cell, field.at(i + 1, j), z0),
                 (x0, field.at(i, j + 1), z0 + field.cell), (x0 + field.cell, field.at(i + 1, j + 1), z0 + field.cell)]
            ids = [m.vertex(terrain.to_gltf((p[0], p[1] + LIFT, p[2]))) for p in c]
            for tri in ((0, 1, 3), (0, 3, 2)):  # wound as the ground is, so faces stay upward after the x mirror
                a, b, d = (ids[k] for k in tri)
                m.f.append((a, d, b, P.GRASS) if terrain._up_after_flip(m, a, b, d) else (a, b, d, P.GRASS))
    return Model("HomeScatter", [Node("Scatter", m)], extras={"kind": "scatter"})
