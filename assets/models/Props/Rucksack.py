"""A dropped rucksack, slumped on its side: canvas body, a buckled flap, a bedroll strapped on top and a club handle
sticking out, so it reads as somebody's kit from across the meadow."""
from model import mesh as M
from model import palette as P
from model.gltf import Model, Node

CANVAS = P.mix(P.GRASS_DARK, P.EARTH_LIGHT, 0.45)
STRAP = P.WOOD_DARK
BEDROLL = P.mix(P.DANGER, P.WOOD, 0.55)


def body():
    m = M.bevel_box(0.52, 0.36, 0.34, 0.07, CANVAS, (0, 0.18, 0))
    m.merge(M.bevel_box(0.54, 0.08, 0.30, 0.03, P.shade(CANVAS, 0.85), (0.0, 0.37, -0.01)))  # the flap
    m.merge(M.bevel_box(0.3, 0.2, 0.1, 0.03, P.shade(CANVAS, 0.92), (0, 0.16, 0.2)))  # front pocket
    for x in (-0.14, 0.14):  # buckled straps over the flap and down the pocket
        m.merge(M.box(0.04, 0.02, 0.36, STRAP, (x, 0.41, 0.0)))
        m.merge(M.box(0.04, 0.2, 0.02, STRAP, (x, 0.25, 0.255)))
        m.merge(M.box(0.06, 0.05, 0.025, P.GOLD, (x, 0.16, 0.262)))
    roll = M.cylinder(0.09, 0.58, 7, BEDROLL).rotate((0, 0, 1), 90).translate(0.29, 0.5, -0.04)
    m.merge(roll)
    for x in (-0.17, 0.17):
        m.merge(M.cylinder(0.095, 0.03, 7, STRAP).rotate((0, 0, 1), 90).translate(x + 0.015, 0.5, -0.04))
    handle = M.cylinder(0.035, 0.5, 5, P.WOOD, top_radius=0.05).rotate((1, 0, 0), -65).translate(-0.18, 0.25, -0.1)
    m.merge(handle)
    return m.rotate((0, 0, 1), 8).vary(0.06, seed=21)


def build():
    return Model("Rucksack", [Node("Rucksack", body())], extras={"kind": "box"})
