"""The wooden club: a heavy knotted branch, thin at the grip and swelling to a blunt head, its grip bound with
strips of cloth; its origin is the grip."""
import math
import pathlib
import runpy

from model import mesh as M
from model import palette as P

HELD = runpy.run_path(str(pathlib.Path(__file__).with_name("Weapon_StoneAxe.py")))
WOOD = P.shade(P.WOOD, 1.08)


def wooden_club():
    pts = [(0, 0, -0.06), (0, 0.002, 0.08), (0, 0.006, 0.23), (0, 0.012, 0.38), (0, 0.012, 0.49), (0, 0.008, 0.57)]
    radii = [0.02, 0.021, 0.03, 0.047, 0.056, 0.04]
    body = M.tube(pts, radii, 7, WOOD).displace(0.007, 22.0, seed=6, centre=(0, 0, 0.25))
    end = M.icosphere(0.038, P.shade(WOOD, 0.9), 0).scale(1.0, 1.0, 0.5).translate(0, 0.008, 0.575)
    butt = M.icosphere(0.024, P.shade(WOOD, 0.85), 0).scale(1.0, 1.0, 0.6).translate(0, 0, -0.06)
    knots = []
    for k, (z, a) in enumerate(((0.32, 40), (0.43, 160), (0.47, 280), (0.27, 220))):
        r = 0.8 * (0.03 + 0.026 * (z - 0.23) / 0.26)  # sunk into the wood: stubs of lopped-off twigs
        knob = M.lathe([(0.017, 0.0), (0.011, 0.024), (0.0, 0.03)], 5, P.shade(P.WOOD_DARK, 1.1))
        knob.rotate((0, 0, 1), a - 90).translate(r * math.cos(math.radians(a)), 0.01 + r * math.sin(math.radians(a)), z)
        knots.append(knob)
    cloth = P.mix(P.TEXT, P.EARTH_LIGHT, 0.5)
    wraps = [HELD["band"](z, 0.0235, 0.022, P.shade(cloth, 0.9 + 0.1 * (k % 2)), sides=7) for k, z in
             enumerate((-0.02, 0.005, 0.03, 0.055, 0.08))]
    tail = M.box(0.006, 0.05, 0.018, cloth, (0.018, -0.03, 0.09)).rotate((1, 0, 0), 20, (0.018, 0, 0.09))
    return M.merge(body, end, butt, *knots, *wraps, tail)


def build():
    return HELD["held"]("Weapon_WoodenClub", wooden_club(), seed=5)
