"""The stone pickaxe: a long pointed stone lashed across the end of a stout stick, the point down (-y) for the blow,
a short blunt back above; its origin is the grip."""
import pathlib
import runpy

from model import mesh as M
from model import palette as P

HELD = runpy.run_path(str(pathlib.Path(__file__).with_name("Weapon_StoneAxe.py")))


def stone_pickaxe():
    stick = HELD["haft"](0.5, 0.05, 0.02, HELD["BARK"], taper=1.1, bow=0.01).jitter(0.002, seed=5)
    knob = M.icosphere(0.025, P.shade(HELD["BARK"], 0.85), 0).scale(1.0, 1.0, 0.8).translate(0, 0, -0.05)
    grip = [HELD["band"](z, 0.0225, 0.016, HELD["FIBRE"]) for z in (0.0, 0.03, 0.06)]
    head_z = 0.45
    # the point curves a little back towards the hand, as a pick's does
    stone = P.shade(P.STONE, 0.9)
    point = M.tube([(0, 0.085, head_z + 0.005), (0, 0.04, head_z), (0, 0.0, head_z), (0, -0.07, head_z - 0.008),
                    (0, -0.14, head_z - 0.025), (0, -0.19, head_z - 0.045)],
                   [0.012, 0.026, 0.032, 0.024, 0.013, 0.002], 5, stone).jitter(0.003, seed=8)
    point = HELD["edge_lit"](point, -0.16, P.shade(stone, 1.35))
    lashing = [HELD["band"](head_z + dz, 0.026, 0.014, HELD["FIBRE"]) for dz in (-0.05, -0.034, 0.034)]
    cross = [M.box(0.06, 0.013, 0.013, P.shade(HELD["FIBRE"], 0.85), (0.0, 0.0, head_z + dz))
             .rotate((0, 1, 0), a, (0, 0, head_z)).rotate((1, 0, 0), b, (0, 0, head_z))
             for dz, a, b in ((-0.01, 40, 30), (0.01, -40, -30))]
    cap = M.cylinder(0.023, 0.02, 6, P.shade(HELD["BARK"], 0.8)).rotate((1, 0, 0), 90).translate(0, 0, head_z + 0.04)
    return M.merge(stick, knob, *grip, point, *lashing, *cross, cap)


def build():
    return HELD["held"]("Weapon_StonePickaxe", stone_pickaxe(), seed=2)
