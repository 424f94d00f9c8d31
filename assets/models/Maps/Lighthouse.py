"""The lake shore's landmark: a dead lighthouse, a white tapering tower banded in red on a stone plinth, its
gallery rail and dark lamp room under a domed cap."""
from model import mesh as M
from model import palette as P
from model.gltf import Model, Node

HEIGHT = 12.0  # metres to the gallery
WHITE = P.shade(P.TEXT, 0.95)
RED = P.shade(P.DANGER, 0.8)


def build():
    m = M.cylinder(2.6, 1.0, 10, P.shade(P.STONE, 0.85)).translate(0, -0.4, 0)  # the plinth
    bands = 6
    for k in range(bands):
        y0, y1 = 0.6 + k * (HEIGHT - 0.6) / bands, 0.6 + (k + 1) * (HEIGHT - 0.6) / bands
        r0, r1 = 2.0 - 0.9 * y0 / HEIGHT, 2.0 - 0.9 * y1 / HEIGHT
        m.merge(M.lathe([(r0, y0), (r1, y1)], 12, RED if k % 2 else WHITE, cap_bottom=False, cap_top=False))
    m.merge(M.cylinder(1.7, 0.2, 12, P.shade(P.STONE, 0.45)).translate(0, HEIGHT, 0))  # the gallery floor
    for k in range(12):  # its rail posts
        post = M.box(0.05, 0.8, 0.05, P.shade(P.STONE, 0.4), (1.6, HEIGHT + 0.5, 0)).rotate((0, 1, 0), k * 30)
        m.merge(post)
    m.merge(M.cylinder(1.65, 0.06, 12, P.shade(P.STONE, 0.4)).translate(0, HEIGHT + 0.9, 0))
    m.merge(M.cylinder(0.95, 1.6, 8, P.shade(P.WATER, 0.4)).translate(0, HEIGHT + 0.2, 0))  # the lamp room's glass
    m.merge(M.lathe([(1.15, 0.0), (0.8, 0.6), (0.0, 1.0)], 8, RED).translate(0, HEIGHT + 1.8, 0))
    m.merge(M.box(0.7, 1.4, 0.1, P.WOOD_DARK, (0, 0.7 + 0.1, -1.98)))  # the door faces the path
    return Model("Lighthouse", [Node("Lighthouse", m.vary(0.03, seed=13))],
                 extras={"kind": "landmark", "height": HEIGHT + 2.8})
