"""The quarry's landmark: a rusted winding tower over the old shaft, an A-frame of girders carrying the sheave
wheel, with the winding shed beside it and a spoil heap behind."""
import math

from model import flora
from model import mesh as M
from model import palette as P
from model.gltf import Model, Node

RUST = P.mix(P.DANGER, P.WOOD_DARK, 0.6)
IRON = P.shade(P.STONE, 0.55)
HEIGHT = 11.0  # metres to the wheel's axle


def _girder(a, b, r=0.16, colour=RUST):
    return M.tube([a, b], [r, r], 4, colour)


def tower():
    m = M.Mesh()
    for sx in (-1, 1):
        for sz in (-1, 1):
            m.merge(_girder((sx * 2.2, 0.0, sz * 1.6), (sx * 0.7, HEIGHT, sz * 0.5)))
    for y in (3.0, 6.5, 9.5):  # cross ties
        t = y / HEIGHT
        sx, sz = 2.2 + (0.7 - 2.2) * t, 1.6 + (0.5 - 1.6) * t
        for a, b in (((-sx, y, -sz), (sx, y, -sz)), ((-sx, y, sz), (sx, y, sz)), ((-sx, y, -sz), (-sx, y, sz)),
                     ((sx, y, -sz), (sx, y, sz))):
            m.merge(_girder(a, b, 0.08, P.shade(RUST, 0.85)))
    m.merge(_girder((0.0, 0.0, -5.5), (0.0, HEIGHT - 0.5, -0.6), 0.2))  # the back leg that takes the rope's pull
    m.merge(M.box(2.0, 0.2, 1.4, IRON, (0, HEIGHT - 0.1, 0)))
    wheel = M.Mesh()
    for k in range(16):  # the rim, a ring of short iron segments
        a0, a1 = 2 * math.pi * k / 16, 2 * math.pi * (k + 1) / 16
        wheel.merge(M.tube([(0, math.sin(a0) * 1.6, math.cos(a0) * 1.6), (0, math.sin(a1) * 1.6, math.cos(a1) * 1.6)],
                           [0.09, 0.09], 4, IRON))
    hub = M.cylinder(0.25, 0.3, 8, RUST).rotate((0, 0, 1), 90)
    for k in range(6):
        a = k * math.pi / 3
        hub.merge(_girder((0, 0, 0), (0, math.sin(a) * 1.5, math.cos(a) * 1.5), 0.05, IRON))
    m.merge(wheel.merge(hub).translate(0, HEIGHT + 0.5, 0))
    m.merge(M.cylinder(1.6, 0.4, 12, P.shade(P.STONE, 0.4)).translate(0, -0.15, 0))  # the shaft's collar
    return m


def shed():
    m = M.box(4.0, 2.8, 3.2, P.mix(P.STONE, P.EARTH_LIGHT, 0.3), (4.8, 1.4, -3.0))
    roof = M.extrude([(-2.3, 0.0), (2.3, 0.0), (0.0, 1.2)], 3.6, P.shade(RUST, 0.9)).rotate((0, 1, 0), 90)
    m.merge(roof.translate(4.8 + 1.8, 2.8, -3.0))
    m.merge(M.box(1.0, 1.8, 0.1, P.WOOD_DARK, (4.0, 0.9, -1.35)))  # the door
    return m


def build():
    spoil = flora.rock(207, size=1.0, flat=0.5, colour=P.mix(P.STONE, P.EARTH_LIGHT, 0.35)).scale(6.0, 3.0, 5.0)
    mesh = tower().merge(shed(), spoil.translate(-5.5, -0.4, -6.0)).vary(0.04, seed=71)
    return Model("Headframe", [Node("Headframe", mesh)], extras={"kind": "landmark", "height": HEIGHT + 2.1})
