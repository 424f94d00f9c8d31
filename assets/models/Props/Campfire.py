"""A lit campfire: a ring of stones round crossed logs, with a flame of warm stacked cones and a few embers."""
import math
import random

from model import flora
from model import mesh as M
from model import palette as P
from model.gltf import Model, Node

FLAME = P.mix(P.GOLD, P.DANGER, 0.35)


def stones():
    m = M.Mesh()
    for k in range(9):
        a = 2 * math.pi * k / 9
        rock = flora.rock(70 + k, size=0.26, flat=0.6, colour=P.shade(P.STONE, 0.9))
        m.merge(rock.translate(math.cos(a) * 0.55, 0, math.sin(a) * 0.55))
    return m


def logs():
    m = M.Mesh()
    for k in range(4):
        a = 90 * k + 20
        log = M.cylinder(0.07, 0.8, 6, P.WOOD if k % 2 else P.WOOD_DARK).rotate((1, 0, 0), 70)
        log.translate(0, 0.04, -0.3).rotate((0, 1, 0), a)
        m.merge(log)
    m.merge(M.cylinder(0.32, 0.04, 8, P.shade(P.WOOD_DARK, 0.5)))  # ash bed
    return m


def flame():
    rng = random.Random(5)
    m = M.Mesh()
    for k, (r, h, c) in enumerate([(0.28, 0.75, FLAME), (0.18, 0.95, P.GOLD), (0.1, 0.6, P.TEXT)]):
        cone = M.lathe([(r, 0.0), (r * 0.7, h * 0.45), (0.0, h)], 6, c, cap_bottom=False, phase=k * 0.4)
        cone.jitter(0.03, seed=k).translate(rng.uniform(-0.03, 0.03), 0.08, rng.uniform(-0.03, 0.03))
        m.merge(cone)
    for k in range(5):  # embers floating above
        a = rng.uniform(0, 6.3)
        m.merge(M.icosphere(0.025, P.GOLD, 0).translate(math.cos(a) * 0.2, 1.0 + 0.12 * k, math.sin(a) * 0.2))
    return m


def build():
    base = stones().merge(logs()).vary(0.05, seed=9)
    return Model("Campfire", [Node("Campfire", base, children=[Node("Flame", flame())])],
                 extras={"kind": "campfire", "flame": "Flame"})
