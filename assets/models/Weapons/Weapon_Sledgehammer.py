"""The sledgehammer: a heavy square iron head with bevelled faces, the striking face down (-y), on a long planed
haft with a taped grip; its origin is the grip, near the haft's end."""
import pathlib
import runpy

from model import mesh as M
from model import palette as P

HELD = runpy.run_path(str(pathlib.Path(__file__).with_name("Weapon_StoneAxe.py")))


def sledgehammer():
    front, head_z = 0.76, 0.69
    wood = HELD["haft"](front, 0.05, 0.019, HELD["ASH"], sides=8, taper=1.15)
    tape = P.shade(P.PANEL_RAISED, 1.1)
    grip = HELD["band"](0.04, 0.0215, 0.15, tape, sides=8)
    turns = [HELD["band"](z, 0.0225, 0.006, P.shade(tape, 0.7), sides=8) for z in (-0.02, 0.02, 0.06, 0.1)]
    iron = HELD["IRON"]
    head = M.bevel_box(0.1, 0.23, 0.1, 0.016, iron, (0, 0, head_z))
    faces = [M.bevel_box(0.11, 0.02, 0.11, 0.01, P.shade(iron, 1.25), (0, y, head_z)) for y in (-0.12, 0.12)]
    collar = HELD["band"](head_z - 0.058, 0.025, 0.02, P.shade(iron, 0.8), sides=8)
    return M.merge(wood, grip, *turns, head, *faces, collar)


def build():
    return HELD["held"]("Weapon_Sledgehammer", sledgehammer(), seed=8)
