"""The player's pipe bomb: a length of iron pipe with threaded caps, bound in tape, a fuse out of one end; its origin
is the grip (the middle of the pipe), the pipe along +z as held things are."""
from model import mesh as M
from model import palette as P
from model.gltf import Model, Node

IRON = P.shade(P.STONE, 0.7)
LENGTH = 0.2  # metres


def build():
    pipe = M.cylinder(0.035, LENGTH, 8, IRON).translate(0, -LENGTH / 2, 0)
    caps = [M.cylinder(0.042, 0.03, 8, P.shade(IRON, 0.75)).translate(0, y, 0) for y in (-LENGTH / 2 - 0.01,
                                                                                       LENGTH / 2 - 0.02)]
    tape = [M.cylinder(0.037, 0.025, 8, P.GOLD).translate(0, y, 0) for y in (-0.045, 0.02)]
    fuse = M.tube([(0, LENGTH / 2 + 0.01, 0), (0.01, LENGTH / 2 + 0.05, 0.0), (0.03, LENGTH / 2 + 0.08, 0.01)],
                  [0.006, 0.006, 0.005], 4, P.PANEL)
    spark = M.icosphere(0.012, P.DANGER, 0).translate(0.03, LENGTH / 2 + 0.085, 0.01)
    m = M.merge(pipe, *caps, *tape, fuse, spark).rotate((1, 0, 0), 90).vary(0.04, seed=12)
    return Model("PlayerBomb", [Node("PlayerBomb", m)], extras={"kind": "weapon", "grip": [0, 0, 0]})
