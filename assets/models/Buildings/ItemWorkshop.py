"""The item workshop: a sawbench under a thatched canopy, a tanning frame with a stretched hide and a small stove
with a pot, the three trades of its recipes."""
from model import mesh as M
from model import palette as P
from model.gltf import Model, Node

THATCH = P.mix(P.EARTH_LIGHT, P.GOLD, 0.3)


def canopy():
    m = M.Mesh()
    for x in (-1.3, 1.3):
        for z in (-0.9, 0.9):
            m.merge(M.box(0.13, 2.2, 0.13, P.WOOD_DARK, (x, 1.1, z)))
    m.merge(M.lathe([(2.0, 0.0), (1.2, 0.45), (0.0, 0.8)], 4, THATCH, phase=0.5).scale(1.0, 1.0, 0.8).translate(0, 2.15, 0))
    m.merge(M.box(2.8, 0.1, 0.1, P.WOOD_DARK, (0, 2.15, 0.9)))
    return m


def bench():
    m = M.Mesh()
    m.merge(M.box(1.6, 0.1, 0.6, P.EARTH_LIGHT, (0, 0.82, -0.2)))
    for x in (-0.7, 0.7):
        for z in (-0.45, 0.05):
            m.merge(M.box(0.08, 0.8, 0.08, P.WOOD, (x, 0.4, z)))
    saw = M.box(0.6, 0.12, 0.015, P.STONE, (0.2, 0.93, -0.1))
    saw.merge(M.box(0.14, 0.1, 0.05, P.WOOD_DARK, (-0.15, 0.95, -0.1)))
    m.merge(saw)
    for k in range(3):  # planks leaning on the bench
        m.merge(M.box(0.2, 1.1, 0.04, P.shade(P.EARTH_LIGHT, 0.9 + 0.08 * k), (-0.5 + 0.22 * k, 0.5, 0.2)).rotate(
            (1, 0, 0), 12, (0, 0, 0.2)))
    return m


def tanning():
    m = M.Mesh()
    for x in (-0.45, 0.45):
        m.merge(M.box(0.07, 1.5, 0.07, P.WOOD, (x, 0.75, 0)))
    m.merge(M.box(1.0, 0.07, 0.07, P.WOOD, (0, 1.45, 0)))
    m.merge(M.box(1.0, 0.07, 0.07, P.WOOD, (0, 0.35, 0)))
    m.merge(M.box(0.75, 0.95, 0.02, P.mix(P.EARTH_LIGHT, P.WOOD, 0.4), (0, 0.9, 0)))
    return m.rotate((0, 1, 0), 80).translate(1.1, 0, 0.1)


def stove():
    m = M.cylinder(0.3, 0.5, 7, P.shade(P.STONE, 0.8), top_radius=0.26)
    m.merge(M.cylinder(0.18, 0.22, 7, P.shade(P.STONE, 0.45)).translate(0, 0.5, 0))  # pot
    m.merge(M.cylinder(0.05, 0.9, 5, P.shade(P.STONE, 0.5)).translate(0.18, 0.4, -0.12))  # flue
    return m.translate(-1.05, 0, 0.35)


def build():
    mesh = canopy().merge(bench(), tanning(), stove()).vary(0.05, seed=41)
    return Model("ItemWorkshop", [Node("ItemWorkshop", mesh)], extras={"kind": "building"})
