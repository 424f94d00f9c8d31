"""The shotgun: a pump action with a short thick barrel over its magazine tube, a ribbed wooden slide for the left
hand, a dark receiver and a scuffed wooden stock; the right hand holds the wrist of the stock at the origin."""
import pathlib
import runpy

from model import mesh as M
from model import palette as P

HELD = runpy.run_path(str(pathlib.Path(__file__).with_name("Weapon_StoneAxe.py")))
GUNS = runpy.run_path(str(pathlib.Path(__file__).with_name("Weapon_Pistol.py")))
MUZZLE = (0.0, 0.062, 0.68)


def shotgun():
    wood, dark = P.shade(P.WOOD, 1.2), GUNS["GUNMETAL"]
    # the butt rises to the shoulder, which the aim holds well above the hand
    stock = GUNS["section_loft"]([(-0.225, 0.155, -0.005, 0.021), (-0.19, 0.155, 0.0, 0.022),
                                  (-0.085, 0.095, -0.025, 0.018), (-0.03, 0.05, -0.055, 0.017),
                                  (0.02, 0.045, -0.02, 0.018)], wood)
    butt = M.box(0.046, 0.17, 0.02, P.PANEL, (0, 0.075, -0.232))
    receiver = GUNS["section_loft"]([(0.0, 0.08, -0.018, 0.022), (0.19, 0.08, 0.0, 0.022)], dark)
    port = M.box(0.004, 0.022, 0.05, P.PANEL, (-0.022, 0.055, 0.11))
    barrel = GUNS["tube_z"](0.18, MUZZLE[2], 0.0145, P.shade(dark, 0.8), y=MUZZLE[1])
    rib = M.box(0.008, 0.006, MUZZLE[2] - 0.19, P.shade(dark, 0.7), (0, MUZZLE[1] + 0.016, (MUZZLE[2] + 0.19) / 2))
    bead = M.box(0.006, 0.008, 0.006, P.GOLD, (0, MUZZLE[1] + 0.022, MUZZLE[2] - 0.01))
    magazine = GUNS["tube_z"](0.18, 0.6, 0.011, P.shade(dark, 0.9), y=0.026)
    cap = GUNS["tube_z"](0.6, 0.625, 0.013, P.shade(dark, 0.7), y=0.026)
    pump = GUNS["section_loft"]([(0.24, 0.045, 0.0, 0.026), (0.42, 0.045, 0.0, 0.026)], P.shade(wood, 0.85))
    ribs = [M.box(0.056, 0.006, 0.008, P.shade(wood, 0.6), (0, 0.0, z)) for z in (0.27, 0.3, 0.33, 0.36, 0.39)]
    guard = [M.box(0.008, 0.006, 0.06, dark, (0, -0.03, 0.05)), M.box(0.008, 0.024, 0.006, dark, (0, -0.018, 0.08))]
    trigger = M.box(0.006, 0.02, 0.006, P.STONE, (0, -0.014, 0.045))
    return M.merge(stock, butt, receiver, port, barrel, rib, bead, magazine, cap, pump, *ribs, *guard, trigger)


def build():
    return HELD["held"]("Weapon_Shotgun", shotgun(), seed=23, muzzle=list(MUZZLE))
