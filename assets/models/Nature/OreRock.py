"""A boulder seamed with iron ore: rust and gold flecks on its flanks mark it as worth a pickaxe."""
from model import flora
from model import palette as P
from model.gltf import Model, Node


def build():
    return Model("OreRock", [Node("Rock", flora.rock(53, size=1.2, flat=0.75, colour=P.shade(P.STONE, 0.8),
                                                     ore=P.mix(P.GOLD, P.WOOD, 0.45)))], extras={"kind": "rock"})
