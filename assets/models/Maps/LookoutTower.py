"""The forest's landmark: a tall timber fire lookout on four braced legs, a cabin with a hipped roof on top and a
ladder up one side. It rises over the birches and can be seen from the way in."""
from model import mesh as M
from model import palette as P
from model.gltf import Model, Node

DECK = 8.0  # metres
BASE, TOP = 2.0, 1.3  # half spread of the legs at the ground and under the deck


def _beam(a, b, r, colour):
    return M.tube([a, b], [r, r], 4, colour)


def frame():
    m = M.Mesh()
    ring = [(-1, -1), (1, -1), (1, 1), (-1, 1)]
    for sx, sz in ring:
        m.merge(_beam((sx * BASE, -0.3, sz * BASE), (sx * TOP, DECK, sz * TOP), 0.12, P.WOOD_DARK))
    for lo, hi in ((0.4, 2.9), (2.9, 5.5), (5.5, DECK - 0.1)):
        slo = BASE + (TOP - BASE) * lo / DECK
        shi = BASE + (TOP - BASE) * hi / DECK
        for (ax, az), (bx, bz) in zip(ring, ring[1:] + ring[:1]):
            m.merge(_beam((ax * slo, lo, az * slo), (bx * slo, lo, bz * slo), 0.06, P.WOOD))
            m.merge(_beam((ax * slo, lo, az * slo), (bx * shi, hi, bz * shi), 0.045, P.shade(P.WOOD, 0.85)))
    m.merge(M.box(TOP * 2 + 1.2, 0.18, TOP * 2 + 1.2, P.WOOD_DARK, (0, DECK, 0)))
    return m


def cabin():
    m = M.Mesh()
    w, h = TOP * 2 + 0.6, 2.1
    y0 = DECK + 0.09
    m.merge(M.box(w, 0.9, w, P.WOOD, (0, y0 + 0.45, 0)))  # the wall under the windows
    for sx, sz in ((-1, -1), (1, -1), (1, 1), (-1, 1)):  # corner posts between the window bands
        m.merge(M.box(0.16, h, 0.16, P.WOOD_DARK, (sx * (w / 2 - 0.08), y0 + h / 2, sz * (w / 2 - 0.08))))
    m.merge(M.box(w - 0.2, h - 0.9, w - 0.2, P.shade(P.WATER, 0.45), (0, y0 + 0.9 + (h - 0.9) / 2, 0)))  # dark glass
    m.merge(M.lathe([(w * 0.82, 0.0), (0.0, 1.3)], 4, P.shade(P.DANGER, 0.55), phase=0.785).translate(0, y0 + h, 0))
    for sx in (-1, 1):  # the rail round the deck
        m.merge(M.box(0.06, 0.06, TOP * 2 + 1.2, P.EARTH_LIGHT, (sx * (TOP + 0.57), DECK + 0.9, 0)))
        m.merge(M.box(TOP * 2 + 1.2, 0.06, 0.06, P.EARTH_LIGHT, (0, DECK + 0.9, sx * (TOP + 0.57))))
    return m


def ladder():
    m = M.Mesh()
    z0, z1 = -(BASE + 0.3), -(TOP + 0.3)
    for x in (-0.24, 0.24):
        m.merge(_beam((x, 0.0, z0), (x, DECK + 0.2, z1), 0.035, P.EARTH_LIGHT))
    for k in range(21):
        y = 0.35 + k * 0.38
        z = z0 + (z1 - z0) * y / DECK
        m.merge(M.box(0.48, 0.045, 0.045, P.EARTH_LIGHT, (0, y, z)))
    return m


def build():
    mesh = frame().merge(cabin(), ladder()).vary(0.05, seed=61)
    return Model("LookoutTower", [Node("LookoutTower", mesh)], extras={"kind": "landmark", "height": DECK + 3.5})
