"""The way out of a resource map: a leaning signpost whose whitewashed arrow board, painted with a teal arrow on both
faces, stands upright towards the start and points at the way out, with a cairn at its foot and a strip of teal cloth
tied on. Pale paint and the accent colour keep it readable by night as well as by day."""
from model import flora
from model import mesh as M
from model import palette as P
from model.gltf import Model, Node

BOARD = [(-0.7, -0.26), (0.4, -0.26), (0.4, -0.42), (0.88, 0.0), (0.4, 0.42), (0.4, 0.26), (-0.7, 0.26)]
PAINT = [(-0.52, -0.09), (0.36, -0.09), (0.36, -0.22), (0.68, 0.0), (0.36, 0.22), (0.36, 0.09), (-0.52, 0.09)]
THICK = 0.06  # metres: the board


def build():
    m = M.cylinder(0.09, 2.6, 6, P.WOOD_DARK).rotate((0, 0, 1), 4)
    whitewash = P.mix(P.TEXT, P.EARTH_LIGHT, 0.25)
    board = M.extrude(BOARD, THICK, whitewash, P.WOOD)
    for side in (1, -1):  # the same arrow on both faces, a hair proud of the board
        board.merge(M.extrude(PAINT, 0.01, P.ACCENT).translate(0, 0, side * (THICK / 2 + 0.006)))
    m.merge(board.translate(0.36, 2.05, 0.0))
    m.merge(M.box(0.1, 0.75, 0.03, P.ACCENT, (0.02, 1.45, -0.1)))  # the cloth
    for k, (x, z, s) in enumerate(((0.3, 0.2, 0.5), (-0.3, 0.15, 0.42), (0.05, -0.3, 0.46), (0.0, 0.05, 0.34))):
        stone = flora.rock(90 + k, flat=0.6).scale(s, s, s).translate(x, 0.1 + (0.25 if k == 3 else 0.0), z)
        m.merge(stone)
    return Model("ExitSign", [Node("ExitSign", m.vary(0.04, seed=3))], extras={"kind": "prop"})
