"""The iron workshop: a squat stone forge with a tall chimney, bellows on one side, an anvil on a stump in front and
a rack of iron bars, darker and heavier than the item workshop."""
import random

from model import flora
from model import mesh as M
from model import palette as P
from model.gltf import Model, Node

IRON = P.shade(P.STONE, 0.45)


def forge():
    rng = random.Random(3)
    m = M.Mesh()
    for row in range(4):  # coursed stones of the hearth
        for k in range(5):
            w = rng.uniform(0.36, 0.44)
            x = -0.9 + k * 0.45 + (0.2 if row % 2 else 0.0)
            if x > 1.0:
                continue
            m.merge(M.bevel_box(w, 0.26, 1.1, 0.04, P.shade(P.STONE, rng.uniform(0.78, 1.0)), (x, 0.13 + row * 0.26, -0.4)))
    m.merge(M.box(2.1, 0.1, 1.2, P.shade(P.STONE, 0.7), (0, 1.07, -0.4)))
    m.merge(M.box(0.8, 0.25, 0.6, P.DANGER, (0, 1.15, -0.35)))  # glowing coals
    chimney = M.cylinder(0.38, 2.4, 6, P.shade(P.STONE, 0.85), top_radius=0.26).translate(0.5, 1.1, -0.75)
    m.merge(chimney)
    m.merge(M.cylinder(0.3, 0.12, 6, P.shade(P.STONE, 0.6)).translate(0.5, 3.5, -0.75))
    return m


def tools():
    m = M.Mesh()
    stump = M.cylinder(0.25, 0.5, 7, P.WOOD).translate(0, 0, 0.8)
    anvil = M.bevel_box(0.5, 0.16, 0.2, 0.03, IRON, (0, 0.62, 0.8))
    anvil.merge(M.box(0.22, 0.14, 0.14, IRON, (0, 0.5, 0.8)))
    anvil.merge(M.box(0.2, 0.08, 0.1, IRON, (0.33, 0.66, 0.8)))  # the horn
    m.merge(stump, anvil)
    bellows = M.bevel_box(0.5, 0.18, 0.4, 0.06, P.WOOD_DARK, (-1.35, 0.7, -0.3)).rotate((0, 0, 1), 15, (-1.35, 0.7, -0.3))
    m.merge(bellows)
    for k in range(4):  # bars in a rack
        m.merge(M.box(0.06, 1.1, 0.06, IRON, (1.35 + 0.09 * k, 0.55, 0.3)).rotate((0, 0, 1), -8, (1.35, 0, 0.3)))
    m.merge(M.box(0.5, 0.06, 0.2, P.WOOD, (1.45, 0.9, 0.3)))
    m.merge(flora.rock(91, size=0.5, flat=0.6, colour=P.mix(P.STONE, P.GOLD, 0.2)).translate(-1.1, 0, 0.6))
    return m


def build():
    mesh = forge().merge(tools()).vary(0.05, seed=51)
    return Model("IronWorkshop", [Node("IronWorkshop", mesh)], extras={"kind": "building"})
