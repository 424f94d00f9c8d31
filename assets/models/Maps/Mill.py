"""The ruined camp's landmark: a burnt-out stone mill, its walls broken to different heights with empty windows,
charred roof beams across the top and the rotted water wheel against the east wall."""
import math

from model import mesh as M
from model import palette as P
from model.gltf import Model, Node

W, D = 8.0, 6.0  # metres: the mill's outer size
WALL = 0.5
SOOT = P.shade(P.STONE, 0.45)
CHAR = P.shade(P.WOOD_DARK, 0.6)


def walls():
    m = M.Mesh()
    # (centre x, centre z, length, along x, heights of its runs) so the top edge is broken
    runs = [(-W / 2, 0.0, D, False, [6.0, 5.2, 3.4]), (W / 2, 0.0, D, False, [4.6, 6.4, 6.0]),
            (0.0, D / 2, W, True, [5.5, 3.0, 4.8, 6.2]), (0.0, -D / 2, W, True, [3.2, 1.2, 4.0, 5.0])]
    for cx, cz, length, along_x, heights in runs:
        seg = length / len(heights)
        for k, h in enumerate(heights):
            off = -length / 2 + seg * (k + 0.5)
            x, z = (cx + off, cz) if along_x else (cx, cz + off)
            sx, sz = (seg, WALL) if along_x else (WALL, seg)
            col = P.shade(P.STONE, 0.9 - 0.06 * (k % 2))
            m.merge(M.box(sx, h, sz, col, (x, h / 2 - 0.3, z)))
            if h > 3.5:  # an empty window, sooted round its opening
                wx, wz = (x, z + (0.01 if cz > 0 else -0.01)) if along_x else (x + (0.01 if cx > 0 else -0.01), z)
                m.merge(M.box(sx * 0.4 if along_x else WALL + 0.04, 1.1, WALL + 0.04 if along_x else sz * 0.4,
                              SOOT, (wx, 2.6, wz)))
    return m


def beams():
    m = M.Mesh()
    for k, (tilt, z) in enumerate(((6, -1.8), (-14, 0.2), (22, 1.9))):
        beam = M.box(W + 0.6, 0.3, 0.3, CHAR).rotate((0, 0, 1), tilt).translate(0, 5.0 - k * 0.6, z)
        m.merge(beam)
    return m


def wheel():
    m = M.Mesh()
    r = 2.4
    rim = M.Mesh()
    for k in range(10):
        a = 2 * math.pi * k / 10
        rim.merge(M.box(0.12, 0.7, 1.1, P.WOOD_DARK, (0, math.sin(a) * r, math.cos(a) * r)).rotate(
            (1, 0, 0), -math.degrees(a), about=(0, math.sin(a) * r, math.cos(a) * r)))
        rim.merge(M.tube([(0, 0, 0), (0, math.sin(a) * r, math.cos(a) * r)], [0.06, 0.06], 4, P.WOOD))
    rim.merge(M.cylinder(0.3, 0.5, 8, P.WOOD_DARK).rotate((0, 0, 1), 90).translate(0.25, 0, 0))
    m.merge(rim.rotate((0, 1, 0), 90).rotate((0, 0, 1), 8).translate(W / 2 + 0.9, 2.0, 0.6))
    return m


def build():
    mesh = walls()
    # the fire blackened the walls from the top down and round the windows
    mesh.paint_by(lambda c, n, old: P.mix(old, SOOT, min(1.0, (c[1] - 3.2) / 2.5)) if c[1] > 3.2 else old)
    mesh = mesh.merge(beams(), wheel()).vary(0.04, seed=17)
    return Model("Mill", [Node("Mill", mesh)], extras={"kind": "landmark", "height": 6.4})
