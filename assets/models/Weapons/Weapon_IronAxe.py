"""The iron axe: a forged bearded head with a honed edge on a straight planed ash haft, a leather grip and a
swelled knob at the end; its origin is the grip."""
import pathlib
import runpy

from model import mesh as M
from model import palette as P

HELD = runpy.run_path(str(pathlib.Path(__file__).with_name("Weapon_StoneAxe.py")))


def iron_axe():
    front, head_z = 0.56, 0.5
    wood = HELD["haft"](front, 0.04, 0.018, HELD["ASH"], sides=8, taper=1.12)
    knob = M.cylinder(0.026, 0.035, 8, P.shade(HELD["ASH"], 0.85), top_radius=0.019)
    knob = HELD["along_z"](knob).translate(0, 0, -0.055)
    grip = HELD["band"](0.045, 0.0205, 0.13, HELD["LEATHER"], sides=8)
    turns = [HELD["band"](z, 0.0215, 0.008, P.shade(HELD["LEATHER"], 0.7), sides=8) for z in (-0.005, 0.03, 0.065, 0.1)]
    iron = HELD["IRON"]
    # the eye round the haft's end, the poll above and the bearded blade below
    eye = M.bevel_box(0.046, 0.06, 0.07, 0.008, P.shade(iron, 0.9), (0, 0.005, head_z))
    poll = M.bevel_box(0.04, 0.035, 0.052, 0.006, P.shade(iron, 0.8), (0, 0.05, head_z))
    blade = HELD["slab"]([(-0.02, head_z, 0.032, 0.02), (-0.06, head_z + 0.004, 0.03, 0.011),
                          (-0.11, head_z - 0.004, 0.058, 0.006), (-0.155, head_z - 0.012, 0.082, 0.003),
                          (-0.168, head_z - 0.012, 0.082, 0.001)], iron)
    blade = HELD["edge_lit"](blade, -0.145, HELD["STEEL_EDGE"])
    wedge = M.box(0.012, 0.012, 0.05, P.shade(HELD["ASH"], 0.7), (0, 0.07, head_z))
    return M.merge(wood, knob, grip, *turns, eye, poll, blade, wedge)


def build():
    return HELD["held"]("Weapon_IronAxe", iron_axe(), seed=3)
