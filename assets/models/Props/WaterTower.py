"""The meadow's landmark: an old timber water tower on the rise behind the camp, four splayed legs braced with
crossed beams, a hooped tank, a pointed shingle roof and a ladder up one side. Seen from anywhere in the meadow."""
import math

from model import mesh as M
from model import palette as P
from model.gltf import Model, Node

LEG_TOP, SPREAD_BASE, SPREAD_TOP = 6.0, 2.2, 1.4  # metres
TANK_RADIUS, TANK_HEIGHT = 1.9, 2.4  # metres


def _beam(a, b, radius, colour):
    return M.tube([a, b], [radius, radius], 4, colour)


def legs():
    m = M.Mesh()
    corners = [(sx, sz) for sx in (-1, 1) for sz in (-1, 1)]
    for sx, sz in corners:
        m.merge(_beam((sx * SPREAD_BASE, 0.0, sz * SPREAD_BASE), (sx * SPREAD_TOP, LEG_TOP, sz * SPREAD_TOP), 0.13,
                      P.WOOD_DARK))
    ring = [(-1, -1), (1, -1), (1, 1), (-1, 1)]
    for level in (1.8, 4.2):  # horizontal ties and crossed braces on each face
        t = level / LEG_TOP
        s = SPREAD_BASE + (SPREAD_TOP - SPREAD_BASE) * t
        for (ax, az), (bx, bz) in zip(ring, ring[1:] + ring[:1]):
            m.merge(_beam((ax * s, level, az * s), (bx * s, level, bz * s), 0.07, P.WOOD))
    for (ax, az), (bx, bz) in zip(ring, ring[1:] + ring[:1]):
        lo, hi = 0.3, 4.2
        slo = SPREAD_BASE + (SPREAD_TOP - SPREAD_BASE) * lo / LEG_TOP
        shi = SPREAD_BASE + (SPREAD_TOP - SPREAD_BASE) * hi / LEG_TOP
        m.merge(_beam((ax * slo, lo, az * slo), (bx * shi, hi, bz * shi), 0.05, P.shade(P.WOOD, 0.9)))
        m.merge(_beam((bx * slo, lo, bz * slo), (ax * shi, hi, az * shi), 0.05, P.shade(P.WOOD, 0.9)))
    m.merge(M.box(SPREAD_TOP * 2 + 0.8, 0.15, SPREAD_TOP * 2 + 0.8, P.WOOD_DARK, (0, LEG_TOP, 0)))  # the deck
    return m


def tank():
    m = M.cylinder(TANK_RADIUS, TANK_HEIGHT, 12, P.WOOD).translate(0, LEG_TOP + 0.08, 0)
    for y in (0.35, 1.2, 2.05):
        m.merge(M.cylinder(TANK_RADIUS + 0.04, 0.1, 12, P.shade(P.STONE, 0.45)).translate(0, LEG_TOP + y, 0))
    roof_base = LEG_TOP + TANK_HEIGHT + 0.05
    m.merge(M.lathe([(TANK_RADIUS + 0.35, 0.0), (0.0, 1.6)], 12, P.shade(P.WOOD_DARK, 1.1), phase=0.26)
            .translate(0, roof_base, 0))
    m.merge(M.cylinder(0.04, 0.7, 4, P.shade(P.STONE, 0.5)).translate(0, roof_base + 1.5, 0))  # the finial
    return m


def ladder():
    m = M.Mesh()
    z = SPREAD_BASE + 0.25
    for x in (-0.22, 0.22):
        m.merge(_beam((x, 0.0, z), (x, LEG_TOP + 0.1, SPREAD_TOP + 0.25), 0.03, P.EARTH_LIGHT))
    for k in range(16):
        y = 0.35 + k * 0.37
        zz = z + (SPREAD_TOP - SPREAD_BASE) * y / LEG_TOP
        m.merge(M.box(0.44, 0.04, 0.04, P.EARTH_LIGHT, (0, y, zz)))
    return m


def build():
    mesh = legs().merge(tank(), ladder()).vary(0.05, seed=131)
    return Model("WaterTower", [Node("WaterTower", mesh)], extras={"kind": "landmark", "height": LEG_TOP + 4.1})
