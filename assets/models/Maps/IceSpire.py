"""The snowfield's landmark: the frozen ridge, a tall broken spire of grey rock sheathed in blue ice, with lesser
crags round its foot and snow lying on every ledge."""
import random

from model import flora
from model import mesh as M
from model import palette as P
from model.gltf import Model, Node

ICE = P.mix(P.SNOW, P.WATER, 0.35)


def _snowy(m):
    # moss has no place up here: green facets freeze over, and snow lies on every ledge
    def tone(c, n, old):
        if n[1] > 0.55:
            return P.SNOW
        return ICE if old[1] > old[0] + 0.03 and old[1] > old[2] else old
    return m.paint_by(tone)


def build():
    rng = random.Random(303)
    m = M.Mesh()
    spire = flora.rock(31, flat=1.0, colour=P.shade(P.STONE, 0.8)).scale(3.4, 12.0, 3.0)
    m.merge(_snowy(spire.translate(0, 4.2, 0)))
    for k in range(6):
        a = k * 60 + rng.uniform(-15, 15)
        r = rng.uniform(2.4, 3.6)
        crag = flora.rock(40 + k, flat=0.9, colour=ICE if k % 2 else P.STONE)
        crag.scale(rng.uniform(1.6, 2.6), rng.uniform(2.5, 5.5), rng.uniform(1.6, 2.4))
        crag.translate(r, 1.0, 0).rotate((0, 1, 0), a)
        m.merge(_snowy(crag))
    shard = M.lathe([(0.7, 0.0), (0.35, 3.0), (0.0, 4.2)], 5, ICE).rotate((1, 0, 0), 14).translate(1.2, 7.5, 0.6)
    m.merge(shard)
    return Model("IceSpire", [Node("IceSpire", m.vary(0.03, seed=5))], extras={"kind": "landmark", "height": 12.0})
