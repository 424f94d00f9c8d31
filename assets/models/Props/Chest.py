"""A wooden chest bound in iron; the lid is its own node, hinged along its back edge, so it can swing open."""
import math

from model import mesh as M
from model import palette as P
from model.gltf import Model, Node

WIDTH, DEPTH, HEIGHT, LID = 0.9, 0.56, 0.42, 0.2  # metres
BAND = P.shade(P.STONE, 0.62)
OPEN_DEGREES = 110  # the lid turns about its hinge (the node's x axis), lifting its front edge


def body():
    m = M.bevel_box(WIDTH, HEIGHT, DEPTH, 0.03, P.WOOD, (0, HEIGHT / 2, 0))
    for x in (-0.3, 0.3):  # iron bands round the front, back and bottom
        m.merge(M.box(0.07, HEIGHT + 0.01, DEPTH + 0.02, BAND, (x, HEIGHT / 2, 0)))
    for y in (0.12, 0.3):  # planks
        m.merge(M.box(WIDTH + 0.005, 0.012, DEPTH + 0.005, P.WOOD_DARK, (0, y, 0)))
    m.merge(M.bevel_box(0.12, 0.12, 0.03, 0.01, P.GOLD, (0, HEIGHT - 0.07, DEPTH / 2 + 0.01)))  # lock plate
    m.merge(M.box(0.03, 0.05, 0.02, P.PANEL, (0, HEIGHT - 0.08, DEPTH / 2 + 0.03)))  # keyhole
    for s in (-1, 1):  # carrying handles
        m.merge(M.box(0.03, 0.04, 0.18, BAND, (s * (WIDTH / 2 + 0.02), HEIGHT - 0.12, 0)))
    return m.vary(0.06, seed=3)


def lid():
    """The lid in its own frame: the origin is the hinge on the body's top back edge, the lid reaching to +z."""
    m = _arch(WIDTH, 0.0, P.WOOD)
    for x in (-0.3, 0.3):
        m.merge(_arch(0.075, 0.012, BAND).translate(x, 0, 0))
    m.merge(M.bevel_box(0.12, 0.09, 0.03, 0.01, P.GOLD, (0, 0.0, DEPTH + 0.016)))  # hasp
    return m.vary(0.06, seed=4)


def _arch(width, grow, colour):
    """A half-barrel: an arch of five facets from the back edge to the front edge, drawn across x."""
    outline = [(DEPTH / 2 - math.cos(math.pi * k / 5) * (DEPTH / 2 + grow), math.sin(math.pi * k / 5) * (LID + grow))
               for k in range(6)]
    m = M.extrude(outline[::-1] if _clockwise(outline) else outline, width, colour)
    return m.rotate((0, 1, 0), -90)  # the outline's x becomes depth (+z)


def _clockwise(poly):
    return sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(poly, poly[1:] + poly[:1])) < 0


def build():
    lid_node = Node("Lid", lid(), translation=(0, HEIGHT, -DEPTH / 2))
    return Model("Chest", [Node("Chest", body(), children=[lid_node])],
                 extras={"kind": "chest", "lid": "Lid", "lidOpenDegrees": OPEN_DEGREES})
