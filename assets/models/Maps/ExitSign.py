"""The way out of a resource map: a leaning signpost with an arrow board pointing home, a cairn at its foot and a
strip of teal cloth tied on so it can be picked out from afar."""
from model import flora
from model import mesh as M
from model import palette as P
from model.gltf import Model, Node


def build():
    m = M.cylinder(0.09, 2.6, 6, P.WOOD_DARK).rotate((0, 0, 1), 4)
    arrow = M.extrude([(-0.9, -0.2), (0.6, -0.2), (0.6, -0.34), (1.0, 0.0), (0.6, 0.34), (0.6, 0.2), (-0.9, 0.2)],
                      0.06, P.EARTH_LIGHT, P.WOOD)
    m.merge(arrow.rotate((1, 0, 0), 90).translate(0.35, 2.1, 0.1))
    m.merge(M.box(0.08, 0.6, 0.02, P.ACCENT, (0.1, 1.75, 0.11)))  # the cloth
    for k, (x, z, s) in enumerate(((0.3, 0.2, 0.5), (-0.3, 0.15, 0.42), (0.05, -0.3, 0.46), (0.0, 0.05, 0.34))):
        stone = flora.rock(90 + k, flat=0.6).scale(s, s, s).translate(x, 0.1 + (0.25 if k == 3 else 0.0), z)
        m.merge(stone)
    return Model("ExitSign", [Node("ExitSign", m.vary(0.04, seed=3))], extras={"kind": "prop"})
