"""A boulder half buried in snow, rime on its upper faces and icicles under its brow."""
from model import flora
from model import mesh as M
from model import palette as P
from model.gltf import Model, Node


def build():
    m = flora.rock(23, size=1.1, flat=0.7, colour=P.mix(P.STONE, P.WATER, 0.15))
    m.paint_by(lambda c, n, old: P.SNOW if n[1] > 0.5 else old)
    for k, x in enumerate((-0.3, -0.1, 0.15)):
        m.merge(M.lathe([(0.03, 0.0), (0.0, -0.15 - 0.05 * k)], 4, P.mix(P.SNOW, P.WATER, 0.3)).translate(x, 0.5, 0.45))
    m.merge(M.lathe([(0.9, 0.0), (0.5, 0.12), (0.0, 0.14)], 8, P.SNOW))  # drift round its foot
    return Model("RockFrozen", [Node("Rock", m)], extras={"kind": "rock"})
