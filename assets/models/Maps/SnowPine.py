"""A snow-laden pine for the snowfield's scenery: stump and crown in one piece, never felled."""
from model import flora
from model import mesh as M
from model.gltf import Model, Node


def build():
    stump, trunk = flora.snowy_tree("pine", 3031)
    whole = M.merge(stump, trunk.translate(0, flora.CUT, 0))
    return Model("SnowPine", [Node("SnowPine", whole)], extras={"kind": "scenery"})
