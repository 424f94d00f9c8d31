"""A fisherman's drying rack: two crossed-pole trestles and a ridge pole; the hanging fish are the model
FishRackFish (taken away)."""
from model import mesh as M
from model import palette as P
from model.gltf import Model, Node

SPAN = 1.6  # metres between the trestles


def rack():
    m = M.Mesh()
    for x in (-SPAN / 2, SPAN / 2):
        for tilt in (-18, 18):
            m.merge(M.cylinder(0.035, 1.5, 5, P.WOOD).rotate((1, 0, 0), tilt).translate(x, 0, 0))
    m.merge(M.cylinder(0.03, SPAN + 0.3, 5, P.WOOD_DARK).rotate((0, 0, 1), 90).translate(SPAN / 2 + 0.15, 1.38, 0))
    return m.vary(0.05, seed=3)


def fish():
    m = M.Mesh()
    for k in range(5):
        x = -SPAN / 2 + 0.3 + k * (SPAN - 0.6) / 4
        body = M.lathe([(0.0, 0.0), (0.05, 0.08), (0.045, 0.24), (0.0, 0.3)], 5, P.mix(P.STONE, P.WATER, 0.4))
        body.scale(1.0, 1.0, 0.45).translate(x, 1.0, 0)
        tail = M.lathe([(0.06, 0.0), (0.0, 0.06)], 3, P.shade(P.STONE, 0.7)).scale(1.0, 1.0, 0.3).translate(x, 0.95, 0)
        m.merge(body, tail, M.box(0.006, 0.1, 0.006, P.TEXT, (x, 1.33, 0)))
    return m


def build():
    return Model("FishRack", [Node("Rack", rack())], extras={"kind": "berry"})
