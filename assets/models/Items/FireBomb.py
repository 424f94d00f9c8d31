"""The fire bomb a zombie throws: a green glass bottle of fuel with a burning rag stuffed in its neck, tied with
string; the origin at its middle, the neck along +y."""
from model import mesh as M
from model import palette as P
from model.gltf import Model, Node

GLASS = P.mix(P.GRASS_DARK, P.WATER, 0.35)


def build():
    bottle = M.lathe([(0.0, -0.12), (0.055, -0.12), (0.062, -0.1), (0.062, 0.02), (0.05, 0.06), (0.024, 0.09),
                      (0.02, 0.13), (0.024, 0.14), (0.0, 0.14)], 8, GLASS)
    label = M.cylinder(0.064, 0.06, 8, P.EARTH_LIGHT).translate(0, -0.06, 0)
    fuel = M.cylinder(0.058, 0.02, 8, P.shade(P.GOLD, 0.7)).translate(0, 0.0, 0)  # the fuel line behind the glass
    rag = M.box(0.05, 0.09, 0.03, P.mix(P.TEXT, P.EARTH_LIGHT, 0.5), (0, 0.18, 0)).rotate((0, 0, 1), 14, (0, 0.14, 0))
    tail = M.box(0.035, 0.07, 0.02, P.shade(P.EARTH_LIGHT, 0.8), (0.02, 0.11, 0.03)).rotate((1, 0, 0), -25, (0, 0.14, 0))
    tip = M.box(0.035, 0.03, 0.025, P.DANGER, (0.012, 0.235, 0)).rotate((0, 0, 1), 14, (0, 0.14, 0))
    string = M.cylinder(0.027, 0.012, 6, P.WOOD_DARK).translate(0, 0.12, 0)
    m = M.merge(bottle, label, fuel, rag, tail, tip, string).vary(0.05, seed=8)
    return Model("FireBomb", [Node("FireBomb", m)], extras={"kind": "projectile"})
