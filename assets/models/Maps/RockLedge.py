"""A shelf of quarried rock left standing in the pit: a flat-topped block with broken sides, 5 m by 3 m and 2.8 m
high, that the player can climb onto and stand on."""
from model import flora
from model import mesh as M
from model import palette as P
from model.gltf import Model, Node


def build():
    body = flora.rock(221, flat=1.0, colour=P.mix(P.STONE, P.EARTH_LIGHT, 0.25)).scale(5.2, 2.2, 3.2)
    body.translate(0, 1.0, 0)
    top = M.bevel_box(4.8, 0.5, 2.8, 0.12, P.shade(P.STONE, 1.05), (0, 2.55, 0))
    step = flora.rock(222, flat=0.8).scale(1.6, 1.2, 1.4).translate(2.6, 0.3, 1.2)
    return Model("RockLedge", [Node("RockLedge", body.merge(top, step).vary(0.03, seed=9))],
                 extras={"kind": "scenery"})
