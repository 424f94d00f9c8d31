"""One print of the travel route on the world map: a boot sole laid flat, toe towards -z (the prints look back to
the one before them, so the toe points on along the way). Its origin is a metre above the sole, where the route's
point is; the game tints it through its material, so its own colour is white."""
import math

from model import mesh as M
from model import palette as P
from model.gltf import Model, Node

WHITE = P.hex_colour("#FFFFFF")


def sole():
    outline = []
    for k in range(12):  # the front of the foot, a rounded toe
        a = math.pi * k / 11
        outline.append((math.cos(a) * 0.22, -0.25 - math.sin(a) * 0.22))
    outline = [(x, y) for x, y in reversed(outline)]
    heel = [(0.16, 0.28), (0.1, 0.36), (0.0, 0.38), (-0.1, 0.36), (-0.16, 0.28)]
    poly = [(-0.2, -0.25), (-0.17, 0.05), (-0.16, 0.28)] + heel[::-1][1:] + [(0.16, 0.28), (0.17, 0.05), (0.2, -0.25)]
    poly = poly + outline[1:-1]
    # a flat outline in x and z: extruded along its own z, then laid down
    m = M.extrude(poly[::-1] if _clockwise(poly) else poly, 0.04, WHITE)
    m.rotate((1, 0, 0), 90).scale(1.5)
    return m.translate(0, -0.96, 0)


def _clockwise(poly):
    return sum(x0 * y1 - x1 * y0 for (x0, y0), (x1, y1) in zip(poly, poly[1:] + poly[:1])) < 0


def build():
    return Model("FootPrint", [Node("FootPrint", sole())], extras={"kind": "route"})
