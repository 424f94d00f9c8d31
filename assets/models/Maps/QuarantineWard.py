"""The landmark of the quarantine camp: a long field ward of white canvas over its arched frame, red crosses on
its roof and door, a smaller tent beside it, a flag on its pole and a barrier across the way in."""
from model import mesh as M
from model import palette as P
from model.gltf import Model, Node

CANVAS = P.shade(P.SNOW, 0.9)
RED = P.shade(P.DANGER, 0.85)
OLIVE = P.mix(P.GRASS_DARK, P.EARTH_LIGHT, 0.3)


def cross(size, centre, facing):
    """A red cross on a face: `facing` 'z' lies in the xy plane, 'y' on the roof."""
    cx, cy, cz = centre
    t = size / 3
    if facing == "z":
        return M.merge(M.box(size, t, 0.03, RED, (cx, cy, cz)), M.box(t, size, 0.03, RED, (cx, cy, cz)))
    return M.merge(M.box(size, 0.03, t, RED, (cx, cy, cz)), M.box(t, 0.03, size, RED, (cx, cy, cz)))


def ward():
    arch = [(-2.3, 0.0), (2.3, 0.0), (2.2, 1.4), (1.6, 2.4), (0.0, 2.9), (-1.6, 2.4), (-2.2, 1.4)]
    m = M.extrude(arch, 7.0, CANVAS, P.shade(CANVAS, 0.9))
    for z in (-3.5, -1.75, 0.0, 1.75, 3.5):  # the frame's ribs showing through the canvas
        for a, b in zip(arch[1:], arch[2:] + arch[:1]):
            if a[1] == 0.0 and b[1] == 0.0:
                continue
            m.merge(M.tube([(a[0] * 1.01, a[1], z), (b[0] * 1.01, b[1] * 1.01, z)], [0.05, 0.05], 4,
                           P.shade(CANVAS, 0.7)))
    m.merge(cross(1.2, (0, 2.93, 0.0), "y"))
    m.merge(M.box(1.2, 1.9, 0.05, P.shade(CANVAS, 0.75), (0, 0.95, 3.52)))  # the door flap
    m.merge(cross(0.6, (0, 2.3, 3.53), "z"))
    return m


def tent():
    m = M.extrude([(-1.3, 0.0), (1.3, 0.0), (0.0, 1.9)], 2.6, CANVAS, P.shade(CANVAS, 0.85))
    m.merge(cross(0.5, (0, 0.9, 1.32), "z"))
    return m.rotate((0, 1, 0), 75).translate(3.9, 0, -1.6)


def outside():
    m = M.Mesh()
    m.merge(M.cylinder(0.06, 6.0, 5, P.STONE).translate(-3.4, 0, 3.6))  # the flagpole
    m.merge(M.extrude([(0.0, 0.0), (1.3, 0.0), (1.3, 0.8), (0.0, 0.8)], 0.03, CANVAS).translate(-3.35, 5.0, 3.6))
    m.merge(cross(0.4, (-2.7, 5.4, 3.62), "z"))
    for x in (-1.9, 1.9):  # the barrier's posts and its striped bar, lowered across the door
        m.merge(M.box(0.16, 1.1, 0.16, P.shade(P.STONE, 0.6), (x, 0.55, 5.2)))
    for k in range(6):
        m.merge(M.box(0.62, 0.12, 0.12, RED if k % 2 else CANVAS, (-1.55 + 0.62 * k, 0.95, 5.2)))
    for x, z, a in ((2.7, 2.8, 10), (3.2, 2.2, -25)):  # supply boxes by the door
        m.merge(M.bevel_box(0.7, 0.5, 0.5, 0.03, OLIVE, (0, 0.25, 0)).rotate((0, 1, 0), a).translate(x, 0, z))
    return m


def build():
    mesh = M.merge(ward(), tent(), outside()).vary(0.03, seed=41)
    return Model("QuarantineWard", [Node("QuarantineWard", mesh)], extras={"kind": "landmark", "height": 6.0})
