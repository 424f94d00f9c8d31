"""The landmark of the truck's place: an army lorry that left the road in the wet and sank nose-first into the
ditch, its cab rusting, the canvas over the cargo bed torn open at the back and crates spilled behind it."""
from model import mesh as M
from model import palette as P
from model.gltf import Model, Node

OLIVE = P.mix(P.GRASS_DARK, P.EARTH_LIGHT, 0.3)
RUST = P.mix(P.EARTH_LIGHT, P.DANGER, 0.3)
CANVAS = P.mix(OLIVE, P.EARTH_LIGHT, 0.35)
TYRE = P.PANEL
GLASS = P.shade(P.WATER, 0.55)
MUD = P.mix(P.WOOD_DARK, P.WATER, 0.25)


def wheel(x, z):
    tyre = M.cylinder(0.62, 0.42, 10, TYRE).rotate((0, 0, 1), 90).translate(x + 0.21 * (1 if x < 0 else -1), 0.62, z)
    hub = M.cylinder(0.28, 0.44, 6, P.shade(P.STONE, 0.6)).rotate((0, 0, 1), 90).translate(
        x + 0.22 * (1 if x < 0 else -1), 0.62, z)
    return tyre.merge(hub)


def cab():
    m = M.bevel_box(2.5, 1.9, 2.0, 0.12, OLIVE, (0, 1.95, 2.4))
    m.merge(M.bevel_box(2.3, 1.0, 1.5, 0.1, OLIVE, (0, 1.45, 4.1)))  # the bonnet
    m.merge(M.box(2.1, 0.75, 0.06, GLASS, (0, 2.35, 3.41)))  # the windscreen
    for s in (-1, 1):
        m.merge(M.box(0.06, 0.6, 1.1, GLASS, (s * 1.26, 2.35, 2.45)))  # the side windows
        m.merge(M.cylinder(0.16, 0.08, 8, P.shade(P.GOLD, 0.7)).rotate((1, 0, 0), 90).translate(s * 0.8, 1.45, 4.86))
        m.merge(M.box(0.7, 0.1, 1.6, P.shade(OLIVE, 0.8), (s * 1.05, 1.0, 4.0)))  # the mudguards
    m.merge(M.box(2.6, 0.25, 0.2, P.shade(P.STONE, 0.5), (0, 0.9, 4.9)))  # the bumper
    for k in range(5):  # the grille
        m.merge(M.box(0.08, 0.7, 0.04, P.shade(OLIVE, 0.55), (-0.6 + 0.3 * k, 1.45, 4.86)))
    # rust creeping up from the bottom of the cab and bonnet
    m.paint_by(lambda c, n, old: P.mix(old, RUST, 0.55) if c[1] < 1.2 and old == OLIVE else old)
    return m


def bed():
    m = M.box(2.5, 0.3, 4.6, P.shade(OLIVE, 0.85), (0, 1.05, -0.9))  # the floor of the bed
    for s in (-1, 1):
        m.merge(M.box(0.1, 0.6, 4.6, OLIVE, (s * 1.22, 1.5, -0.9)))  # the sideboards
    # the canvas cover on its hoops, the back third of it torn away so the hoops show
    hoop = [(-1.25, 0.0), (1.25, 0.0), (1.2, 0.9), (0.8, 1.35), (0.0, 1.55), (-0.8, 1.35), (-1.2, 0.9)]
    cover = M.extrude(hoop, 3.0, CANVAS, P.shade(CANVAS, 0.85)).translate(0, 1.75, 0.1)
    m.merge(cover)
    for z in (-1.8, -3.0):
        for a, b in zip(hoop[1:], hoop[2:] + hoop[:1]):
            if a[1] == 0.0 and b[1] == 0.0:
                continue
            m.merge(M.tube([(a[0], a[1] + 1.75, z), (b[0], b[1] + 1.75, z)], [0.04, 0.04], 4, P.shade(P.STONE, 0.5)))
    m.merge(M.extrude([(-1.25, 0.0), (-0.2, 0.0), (-0.9, 0.8)], 0.05, CANVAS).translate(0, 1.75, -1.45))  # a rag
    return m


def chassis():
    m = M.box(1.4, 0.35, 7.4, P.PANEL_RAISED, (0, 0.75, 0.6))
    for x in (-1.02, 1.02):
        for z in (3.9, -1.2, -2.6):
            m.merge(wheel(x, z))
    return m


def crates():
    m = M.Mesh()
    for x, z, a, y in ((0.6, -4.2, 20, 0.3), (-0.5, -4.9, -35, 0.3), (0.1, -4.5, 60, 0.85)):
        c = M.bevel_box(0.8, 0.6, 0.6, 0.04, P.EARTH_LIGHT, (0, 0, 0))
        c.merge(M.box(0.82, 0.08, 0.62, P.WOOD, (0, 0, 0)))
        m.merge(c.rotate((0, 1, 0), a).translate(x, y, z))
    return m


def build():
    truck = M.merge(cab(), bed(), chassis())
    # It went into the ditch nose first: tipped forward and over to one side, the front wheels sunk in the mud.
    truck.translate(0, 0, -0.6).rotate((1, 0, 0), 7).rotate((0, 0, 1), -5).translate(0, -0.55, 0)
    puddle = M.lathe([(2.2, 0.03), (0.0, 0.04)], 10, MUD, cap_bottom=False).scale(1.3, 1, 1.1).translate(0.2, 0, 3.2)
    mesh = M.merge(truck, puddle, crates()).vary(0.03, seed=29)
    return Model("SunkenTruck", [Node("SunkenTruck", mesh)], extras={"kind": "landmark", "height": 3.6})
