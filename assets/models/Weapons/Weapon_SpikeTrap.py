"""The spike trap carried to where it is set: the round iron plate with its ring of spikes and pressure pad, hung
from a rope loop in the hand with the spikes turned outwards; its origin is the grip on the loop."""
import math
import pathlib
import runpy

from model import mesh as M
from model import palette as P

HELD = runpy.run_path(str(pathlib.Path(__file__).with_name("Weapon_StoneAxe.py")))
IRON = P.shade(P.STONE, 0.65)
RADIUS = 0.2  # metres: carried folded, the plate is smaller than it spreads on the ground
HANG = 0.06 + RADIUS  # from the grip down to the plate's centre


def spike_trap():
    plate = M.cylinder(RADIUS, 0.035, 10, IRON, top_radius=RADIUS * 0.95)
    rim = M.cylinder(RADIUS + 0.015, 0.018, 10, P.shade(IRON, 0.7))
    pad = M.cylinder(0.07, 0.05, 8, P.WOOD, top_radius=0.063)
    mark = M.cylinder(0.035, 0.055, 6, P.DANGER)
    parts = [plate, rim, pad, mark]
    for k in range(8):
        a = 2 * math.pi * k / 8
        spike = M.lathe([(0.018, 0.0), (0.0, 0.11)], 4, P.shade(P.STONE, 1.05), phase=a)
        parts.append(spike.translate(RADIUS * 0.72 * math.sin(a), 0.025, RADIUS * 0.72 * math.cos(a)))
    # stood on edge in the y-z plane, spikes to the right (the modelling frame's -x), away from the leg
    trap = M.merge(*parts).rotate((0, 0, 1), 90).translate(0, -HANG, 0)
    loop = M.tube([(0, -HANG + RADIUS + 0.01, -0.05), (0, 0.0, -0.03), (0, 0.02, 0.0), (0, 0.0, 0.03),
                   (0, -HANG + RADIUS + 0.01, 0.05)], 0.008, 5, HELD["FIBRE"])
    return M.merge(trap, loop)


def build():
    return HELD["held"]("Weapon_SpikeTrap", spike_trap(), seed=13)
