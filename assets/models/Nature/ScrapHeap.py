"""A heap of scrap: rusted sheets, a bent pipe, a wheel rim and a crushed can, in rust and old paint."""
import random

from model import mesh as M
from model import palette as P
from model.gltf import Model, Node

RUST = P.mix(P.WOOD, P.DANGER, 0.3)


def build():
    rng = random.Random(19)
    m = M.Mesh()
    for k in range(6):  # sheets tipped against each other
        sheet = M.box(rng.uniform(0.6, 1.0), 0.03, rng.uniform(0.4, 0.7), [RUST, P.shade(P.STONE, 0.6), P.mix(P.ACCENT, P.STONE, 0.6)][k % 3])
        m.merge(sheet.rotate((1, 0, 0), rng.uniform(-40, 40)).rotate((0, 0, 1), rng.uniform(-30, 30)).rotate(
            (0, 1, 0), rng.uniform(0, 180)).translate(rng.uniform(-0.3, 0.3), 0.25 + 0.05 * k, rng.uniform(-0.3, 0.3)))
    m.merge(M.tube([(-0.6, 0.1, 0.2), (-0.1, 0.5, 0.0), (0.5, 0.3, -0.3)], [0.05, 0.05, 0.05], 6, P.shade(P.STONE, 0.5)))
    rim = M.cylinder(0.3, 0.12, 10, P.shade(P.STONE, 0.4)).rotate((1, 0, 0), 75).translate(0.4, 0.3, 0.35)
    m.merge(rim, M.cylinder(0.08, 0.12, 6, P.DANGER).translate(-0.45, 0, -0.3))
    m.merge(M.lathe([(0.7, 0.0), (0.4, 0.2), (0.0, 0.25)], 7, P.shade(P.EARTH_LIGHT, 0.7)))  # the mound under it
    return Model("ScrapHeap", [Node("Scrap", m.vary(0.06, seed=20))], extras={"kind": "rock"})
