"""The old mailbox: a round-topped post box on a leaning post, its flag up, painted once and faded since."""
from model import mesh as M
from model import palette as P
from model.gltf import Model, Node

PAINT = P.mix(P.ACCENT, P.STONE, 0.45)


def build():
    m = M.box(0.12, 1.1, 0.12, P.WOOD, (0, 0.55, 0))
    m.merge(M.box(0.4, 0.06, 0.5, P.WOOD_DARK, (0, 1.1, 0)))
    m.merge(M.box(0.34, 0.22, 0.5, PAINT, (0, 1.24, 0)))
    m.merge(M.cylinder(0.17, 0.5, 8, PAINT).rotate((1, 0, 0), 90).translate(0, 1.35, -0.25))
    m.merge(M.box(0.3, 0.28, 0.02, P.shade(PAINT, 0.8), (0, 1.28, 0.26)))  # door
    m.merge(M.box(0.02, 0.3, 0.04, P.DANGER, (0.19, 1.5, -0.1)))  # flag post
    m.merge(M.box(0.02, 0.1, 0.14, P.DANGER, (0.19, 1.6, -0.03)))
    m.merge(M.box(0.5, 0.12, 0.5, P.shade(P.STONE, 0.8), (0, 0.06, 0)))  # base stone
    return Model("Mailbox", [Node("Mailbox", m.rotate((0, 0, 1), 3).vary(0.05, seed=61))], extras={"kind": "building"})
