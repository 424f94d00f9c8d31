"""The iron pickaxe: a forged head across the end of a planed haft, a curved point down (-y) for the blow and a
flat chisel end up the other way, both bowing back towards the hand; its origin is the grip."""
import pathlib
import runpy

from model import mesh as M
from model import palette as P

HELD = runpy.run_path(str(pathlib.Path(__file__).with_name("Weapon_StoneAxe.py")))


def iron_pickaxe():
    front, head_z = 0.62, 0.56
    wood = HELD["haft"](front, 0.04, 0.019, HELD["ASH"], sides=8, taper=1.12)
    knob = HELD["along_z"](M.cylinder(0.027, 0.035, 8, P.shade(HELD["ASH"], 0.85), top_radius=0.02))
    knob.translate(0, 0, -0.055)
    grip = HELD["band"](0.045, 0.0215, 0.13, HELD["LEATHER"], sides=8)
    iron = HELD["IRON"]
    eye = M.bevel_box(0.05, 0.07, 0.07, 0.01, P.shade(iron, 0.9), (0, 0.0, head_z))
    point = M.tube([(0, -0.02, head_z), (0, -0.08, head_z - 0.01), (0, -0.15, head_z - 0.035),
                    (0, -0.215, head_z - 0.075)], [0.03, 0.024, 0.015, 0.002], 4, iron)
    point = HELD["edge_lit"](point, -0.19, HELD["STEEL_EDGE"])
    chisel = M.tube([(0, 0.02, head_z), (0, 0.07, head_z - 0.008), (0, 0.13, head_z - 0.03),
                     (0, 0.17, head_z - 0.05)], [0.028, 0.024, 0.02, 0.017], 4, iron, squash=0.45)
    chisel = chisel.paint_by(lambda c, n, old: HELD["STEEL_EDGE"] if c[1] > 0.165 else old)
    wedge = M.box(0.012, 0.012, 0.05, P.shade(HELD["ASH"], 0.7), (0, 0.035, head_z)).rotate((0, 0, 1), 90,
                                                                                          (0, 0.035, head_z))
    return M.merge(wood, knob, grip, eye, point, chisel)


def build():
    return HELD["held"]("Weapon_IronPickaxe", iron_pickaxe(), seed=4)
