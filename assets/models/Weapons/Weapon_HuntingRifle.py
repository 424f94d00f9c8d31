"""The hunting rifle: a bolt action with a long blued barrel, a telescopic sight on two rings and a walnut stock
whose butt sits in the right shoulder when aimed, so it rises behind the hand; the right hand holds the wrist of the
stock at the origin and the left the fore-end, 20 cm ahead."""
import pathlib
import runpy

from model import mesh as M
from model import palette as P

HELD = runpy.run_path(str(pathlib.Path(__file__).with_name("Weapon_StoneAxe.py")))
GUNS = runpy.run_path(str(pathlib.Path(__file__).with_name("Weapon_Pistol.py")))
MUZZLE = (0.0, 0.05, 0.76)


def hunting_rifle():
    wood, blued = P.shade(P.WOOD, 1.05), GUNS["BLUED"]
    # the butt rises to the shoulder, which the aim holds well above the hand
    stock = GUNS["section_loft"]([(-0.235, 0.15, -0.005, 0.02), (-0.2, 0.15, 0.0, 0.021), (-0.09, 0.095, -0.02, 0.018),
                                  (-0.035, 0.05, -0.05, 0.016), (0.02, 0.035, -0.02, 0.017),
                                  (0.12, 0.042, 0.0, 0.018), (0.46, 0.04, 0.012, 0.015), (0.48, 0.036, 0.018, 0.012)],
                                 wood)
    butt = M.box(0.044, 0.165, 0.02, P.PANEL_RAISED, (0, 0.072, -0.24))
    receiver = GUNS["tube_z"](-0.02, 0.17, 0.016, blued, y=0.045)
    barrel = GUNS["tube_z"](0.16, MUZZLE[2], 0.0105, blued, y=MUZZLE[1])
    crown = GUNS["tube_z"](MUZZLE[2] - 0.02, MUZZLE[2], 0.0125, P.shade(blued, 0.7), y=MUZZLE[1])
    # the bolt handle sticks out on the right (the modelling frame's -x), its knob turned down
    bolt = M.tube([(0, 0.05, 0.0), (-0.04, 0.045, -0.005), (-0.055, 0.028, -0.01)], [0.005, 0.005, 0.005], 5,
                  P.shade(P.STONE, 0.9))
    knob = M.icosphere(0.011, P.shade(P.STONE, 0.9), 0).translate(-0.058, 0.024, -0.012)
    scope = [GUNS["tube_z"](0.0, 0.26, 0.014, P.PANEL, y=0.108), GUNS["tube_z"](-0.02, 0.04, 0.02, P.PANEL, y=0.108),
             GUNS["tube_z"](0.2, 0.27, 0.022, P.PANEL, y=0.108)]
    lens = GUNS["tube_z"](0.27, 0.272, 0.018, P.WATER, y=0.108)
    rings = [M.box(0.014, 0.04, 0.014, P.shade(P.PANEL, 1.3), (0, 0.078, z)) for z in (0.05, 0.17)]
    guard = [M.box(0.008, 0.006, 0.06, blued, (0, -0.025, 0.05)), M.box(0.008, 0.024, 0.006, blued, (0, -0.014, 0.08))]
    trigger = M.box(0.006, 0.02, 0.006, P.STONE, (0, -0.01, 0.045))
    return M.merge(stock, butt, receiver, barrel, crown, bolt, knob, *scope, lens, *rings, *guard, trigger)


def build():
    return HELD["held"]("Weapon_HuntingRifle", hunting_rifle(), seed=22, muzzle=list(MUZZLE))
