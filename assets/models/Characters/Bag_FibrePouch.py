"""Bags worn on the shared rig, bound to its bones as the body parts are. This file is the fibre pouch, a woven
pouch on the left hip; its neighbours borrow `bag()` for the satchel and the hiker's pack."""
import pathlib
import runpy

from model import mesh as M
from model import palette as P
from model import rig as R
from model.gltf import Model, Node

SURVIVOR = runpy.run_path(str(pathlib.Path(__file__).with_name("Survivor.py")))
FIBRE = P.mix(P.GRASS_LIGHT, P.EARTH_LIGHT, 0.6)


def pouch():
    body = M.bevel_box(0.13, 0.15, 0.08, 0.03, FIBRE, (0.2, 0.86, 0.02)).displace(0.006, 20.0, seed=3)
    weave = [M.box(0.135, 0.012, 0.085, P.shade(FIBRE, 0.75), (0.2, y, 0.02)) for y in (0.82, 0.87, 0.92)]
    flap = M.box(0.14, 0.05, 0.09, P.shade(FIBRE, 0.85), (0.2, 0.925, 0.02))
    cord = M.box(0.02, 0.09, 0.02, P.WOOD_DARK, (0.15, 0.96, 0.06))
    return M.merge(body, *weave, flap, cord).bind("hips")


def satchel():
    leather = P.shade(P.WOOD, 1.05)
    bag = M.bevel_box(0.08, 0.22, 0.28, 0.03, leather, (-0.2, 0.88, 0.0))
    flap = M.box(0.085, 0.1, 0.285, P.shade(leather, 0.8), (-0.2, 0.95, 0.0))
    buckle = M.box(0.02, 0.03, 0.04, P.GOLD, (-0.245, 0.93, 0.0))
    strap_front = M.box(0.04, 0.62, 0.012, P.WOOD_DARK, (0.0, 1.25, 0.13)).rotate((0, 0, 1), -38, (0, 1.25, 0.13))
    strap_back = M.box(0.04, 0.62, 0.012, P.WOOD_DARK, (0.0, 1.25, -0.16)).rotate((0, 0, 1), -38, (0, 1.25, -0.16))
    return M.merge(M.merge(bag, flap, buckle).bind("hips"), M.merge(strap_front, strap_back).bind("chest"))


def hikers_pack():
    """Big enough to close over the rucksack every survivor carries: its front sits against the back."""
    canvas = P.shade(P.WATER, 0.75)
    z = -0.258
    pack = M.bevel_box(0.37, 0.53, 0.265, 0.05, canvas, (0, 1.2, z))
    lid = M.bevel_box(0.38, 0.1, 0.28, 0.03, P.shade(canvas, 0.8), (0, 1.475, z - 0.002))
    pockets = [M.bevel_box(0.08, 0.2, 0.14, 0.02, P.shade(canvas, 0.85), (x, 1.1, z - 0.01)) for x in (-0.215, 0.215)]
    frame = [M.box(0.025, 0.66, 0.025, P.shade(P.STONE, 0.7), (x, 1.2, z - 0.145)) for x in (-0.16, 0.16)]
    roll = M.cylinder(0.07, 0.42, 8, P.GRASS_DARK).rotate((0, 0, 1), 90).translate(0.21, 1.585, z)
    straps = [M.box(0.035, 0.3, 0.012, P.PANEL_RAISED, (x, 1.28, 0.118)) for x in (-0.09, 0.09)]
    return M.merge(pack, lid, *pockets, *frame, roll, *straps).bind("chest")


def bag(name, mesh):
    return Model(name, [Node(name, mesh.vary(0.05, seed=len(name)), skinned=True)], rig=R.Rig(),
                 extras=dict(SURVIVOR["rig_extras"](), part="bag"))


def build():
    return bag("Bag_FibrePouch", pouch())
