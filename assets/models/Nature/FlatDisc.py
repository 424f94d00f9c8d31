"""A flat round sheet one metre in radius at y = 0, facing up: the carrier for pictures laid over the world (a cloud
layer high over a map, a patch of foam along a shore), scaled in the scene."""
import math

from model import mesh as M
from model import palette as P
from model.gltf import Model, Node

SIDES = 24


def build():
    m = M.Mesh()
    centre = m.vertex((0.0, 0.0, 0.0))
    rim = [m.vertex((math.cos(2 * math.pi * k / SIDES), 0.0, math.sin(2 * math.pi * k / SIDES))) for k in range(SIDES)]
    for k in range(SIDES):
        m.face([centre, rim[(k + 1) % SIDES], rim[k]], P.TEXT, outward_from=(0.0, -1.0, 0.0))
    return Model("FlatDisc", [Node("FlatDisc", m)])
