"""The landmark of the ranger station: a log cabin under a red tin roof with a porch, a stone chimney, boarded
windows and the station's radio mast beside it, its wires still guyed to the ground."""
from model import mesh as M
from model import palette as P
from model.gltf import Model, Node

W, D, WALL_H = 6.0, 4.4, 2.6  # metres: the cabin's logs, outside
LOG = 0.28  # metres: a log's thickness
RED = P.mix(P.DANGER, P.WOOD, 0.35)
GLASS = P.shade(P.WATER, 0.5)


def logs():
    m = M.Mesh()
    rows = int(WALL_H / LOG)
    for k in range(rows):
        y = LOG / 2 + k * LOG
        tone = P.shade(P.WOOD, 1.0 - 0.07 * (k % 2))
        for z in (-D / 2, D / 2):  # long walls, their ends crossing past the corners
            m.merge(M.cylinder(LOG / 2, W + 0.5, 6, tone).rotate((0, 0, 1), 90).translate(W / 2 + 0.25, y, z))
        for x in (-W / 2, W / 2):
            m.merge(M.cylinder(LOG / 2, D + 0.5, 6, tone).rotate((1, 0, 0), 90).translate(x, y + LOG / 2, -D / 2 - 0.25))
    m.merge(M.box(W - 0.2, WALL_H, D - 0.2, P.shade(P.WOOD, 0.7), (0, WALL_H / 2, 0)))  # the inside, closing gaps
    return m


def roof():
    gable = [(-D / 2 - 0.6, 0.0), (D / 2 + 0.6, 0.0), (0.0, 1.7)]
    m = M.extrude(gable, W + 0.9, RED, P.shade(RED, 0.8)).rotate((0, 1, 0), 90).translate(0, WALL_H + 0.05, 0)
    m.merge(M.extrude([(-D / 2, 0.0), (D / 2, 0.0), (0.0, 1.45)], W, P.shade(P.WOOD, 0.85))
            .rotate((0, 1, 0), 90).translate(0, WALL_H, 0))  # the gable ends
    m.merge(M.box(0.7, 2.2, 0.7, P.shade(P.STONE, 0.8), (W / 2 - 1.0, WALL_H + 1.0, D / 4)))  # the chimney
    return m


def front():
    m = M.Mesh()
    z = D / 2 + LOG / 2
    m.merge(M.box(0.9, 1.9, 0.08, P.WOOD_DARK, (0.9, 0.95, z)))  # the door
    for x in (-1.6, 2.3):
        m.merge(M.box(0.9, 0.8, 0.06, GLASS, (x, 1.5, z)))  # a window, boarded across
        m.merge(M.box(1.1, 0.14, 0.1, P.EARTH_LIGHT, (x, 1.5, z + 0.05)).rotate((0, 0, 1), 25, about=(x, 1.5, z)))
    m.merge(M.box(W, 0.15, 1.6, P.WOOD, (0, 0.15, D / 2 + 0.9)))  # the porch deck
    for x in (-W / 2 + 0.2, W / 2 - 0.2):
        m.merge(M.box(0.16, 2.4, 0.16, P.WOOD_DARK, (x, 1.35, D / 2 + 1.6)))
    m.merge(M.box(W + 0.2, 0.1, 1.9, P.shade(RED, 0.9), (0, 2.6, D / 2 + 0.9)).rotate(
        (1, 0, 0), 12, about=(0, 2.6, D / 2)))  # the porch roof
    return m


def mast():
    m = M.Mesh()
    x, z, h = -W / 2 - 2.0, -0.8, 9.0
    for dx, dz in ((-0.25, -0.25), (0.25, -0.25), (0.0, 0.25)):
        m.merge(M.tube([(x + dx * 2, 0, z + dz * 2), (x + dx * 0.3, h, z + dz * 0.3)], [0.05, 0.05], 4, P.STONE))
    for y in (2.0, 4.0, 6.0, 8.0):
        m.merge(M.cylinder(0.45 - y * 0.035, 0.05, 3, P.shade(P.STONE, 0.8)).translate(x, y, z))
    m.merge(M.box(1.4, 0.06, 0.06, P.STONE, (x, h - 0.4, z)))  # the aerial's cross bar
    m.merge(M.icosphere(0.14, P.DANGER, 1).translate(x, h + 0.1, z))  # the warning lamp
    for gx, gz in ((-3.0, -2.5), (2.0, -2.8), (-0.5, 3.0)):  # the guy wires
        m.merge(M.tube([(x, h * 0.7, z), (x + gx, 0.0, z + gz)], [0.015, 0.015], 3, P.shade(P.STONE, 0.5)))
    return m


def build():
    mesh = M.merge(logs(), roof(), front(), mast()).vary(0.03, seed=37)
    return Model("RangerCabin", [Node("RangerCabin", mesh)], extras={"kind": "landmark", "height": 9.2})
