"""The stone spear: a long straight shaft with a knapped flint leaf point lashed in a split at its head, a fibre
grip a third of the way along and a tassel of fibre under the point; its origin is the grip, the point out along
+z and the butt short behind the hand so that the swing clears the body."""
import pathlib
import runpy

from model import mesh as M
from model import palette as P

HELD = runpy.run_path(str(pathlib.Path(__file__).with_name("Weapon_StoneAxe.py")))
LENGTH, BACK = 1.2, 0.26  # metres of shaft before and behind the grip


def stone_spear():
    shaft = HELD["haft"](LENGTH, BACK, 0.016, HELD["BARK"], taper=0.85, bow=0.008, segments=8)
    shaft = shaft.jitter(0.0015, seed=11)
    butt = HELD["band"](-BACK + 0.015, 0.0185, 0.03, P.shade(HELD["BARK"], 0.7))
    grip = [HELD["band"](z, 0.0185, 0.016, HELD["FIBRE"]) for z in (-0.04, -0.015, 0.01, 0.035, 0.06)]
    # the leaf point: built standing (+y) and laid along +z, flat to the sides so it shows from above
    flint = HELD["FLINT"]
    leaf = M.loft([[(0.0, y, -t), (w * 0.55, y, -t * 0.6), (w, y, 0.0), (w * 0.55, y, t * 0.6), (0.0, y, t),
                    (-w * 0.55, y, t * 0.6), (-w, y, 0.0), (-w * 0.55, y, -t * 0.6)]
                   for y, w, t in ((0.0, 0.014, 0.013), (0.05, 0.045, 0.016), (0.13, 0.052, 0.015), (0.2, 0.034, 0.011),
                                   (0.262, 0.01, 0.004), (0.285, 0.001, 0.001))], flint)
    leaf = HELD["along_z"](leaf.jitter(0.002, seed=12)).translate(0, 0, LENGTH - 0.04)
    leaf = leaf.paint_by(lambda c, n, old: P.shade(flint, 1.4) if abs(c[0]) > 0.04 or c[2] > LENGTH + 0.19
                         else old)
    lashing = [HELD["band"](LENGTH - 0.05 - 0.014 * k, 0.0175, 0.012, HELD["FIBRE"]) for k in range(4)]
    tassel = [M.box(0.006, 0.07, 0.006, P.shade(HELD["FIBRE"], 0.8 + 0.1 * k), (x, -0.045, LENGTH - 0.1))
              .rotate((0, 0, 1), x * 300, (0, 0, LENGTH - 0.1)) for k, x in enumerate((-0.012, 0.0, 0.012))]
    return M.merge(shaft, butt, *grip, leaf, *lashing, *tassel)


def build():
    return HELD["held"]("Weapon_StoneSpear", stone_spear(), seed=6)
