"""The storehouse: a plank lean-to on four posts with a shingled roof, two rows of shelves stacked with crates and
sacks, and a padlocked chest in front, so it reads as the place where things are kept."""
from model import mesh as M
from model import palette as P
from model.gltf import Model, Node

W, D, H = 2.6, 1.6, 2.3  # metres: width, depth, height at the back


def frame():
    m = M.Mesh()
    m.merge(M.box(W + 0.3, 0.12, D + 0.3, P.shade(P.WOOD_DARK, 0.9), (0, 0.06, 0)))  # floor boards
    for x in (-W / 2, W / 2):
        m.merge(M.box(0.14, H, 0.14, P.WOOD_DARK, (x, H / 2, -D / 2)))
        m.merge(M.box(0.14, H - 0.5, 0.14, P.WOOD_DARK, (x, (H - 0.5) / 2, D / 2)))
    for y in (0.25, 0.7, 1.15, 1.6, 2.0):  # back wall planks
        m.merge(M.box(W, 0.36, 0.06, P.WOOD if int(y * 10) % 2 else P.shade(P.WOOD, 0.9), (0, y, -D / 2 - 0.02)))
    for s in (-1, 1):  # side walls
        m.merge(M.box(0.06, 1.4, D, P.shade(P.WOOD, 0.85), (s * W / 2, 0.8, 0)))
    return m


def roof():
    m = M.Mesh()
    for k in range(5):  # overlapping shingle rows sloping to the front
        z = -D / 2 - 0.2 + k * 0.42
        y = H + 0.08 - k * 0.13
        m.merge(M.box(W + 0.5, 0.06, 0.5, P.shade(P.WOOD_DARK, 1.0 + 0.06 * (k % 2)), (0, y, z)).rotate((1, 0, 0), 17,
                                                                                                        (0, y, z)))
    return m


def goods():
    m = M.Mesh()
    for y in (0.55, 1.25):  # shelves
        m.merge(M.box(W - 0.2, 0.05, 0.6, P.EARTH_LIGHT, (0, y, -D / 2 + 0.35)))
    m.merge(M.bevel_box(0.45, 0.35, 0.4, 0.03, P.WOOD, (-0.8, 0.75, -0.45)))
    m.merge(M.bevel_box(0.4, 0.3, 0.35, 0.03, P.shade(P.WOOD, 1.15), (0.7, 1.43, -0.45)))
    m.merge(M.icosphere(0.22, P.mix(P.EARTH_LIGHT, P.TEXT, 0.3), 1).scale(1, 1.3, 0.9).translate(0.1, 0.85, -0.5))
    m.merge(M.icosphere(0.2, P.mix(P.EARTH_LIGHT, P.TEXT, 0.2), 1).scale(1, 1.2, 0.9).translate(-0.3, 1.5, -0.5))
    m.merge(M.bevel_box(0.9, 0.5, 0.55, 0.04, P.WOOD, (0.3, 0.37, 0.35)))  # the chest
    m.merge(M.box(0.95, 0.06, 0.6, P.shade(P.STONE, 0.6), (0.3, 0.5, 0.35)))
    m.merge(M.bevel_box(0.12, 0.14, 0.04, 0.01, P.GOLD, (0.3, 0.42, 0.64)))
    return m


def build():
    mesh = frame().merge(roof(), goods()).vary(0.05, seed=31)
    return Model("Storehouse", [Node("Storehouse", mesh)], extras={"kind": "building"})
