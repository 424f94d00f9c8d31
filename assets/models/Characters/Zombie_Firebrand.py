"""The firebrand: a charred, blackened zombie with ember-orange eyes and cracks, scorched rags and a lit bottle in
its hand, which it throws to set the ground alight."""
import pathlib
import runpy

from model import mesh as M
from model import palette as P
from model import rig as R

S = runpy.run_path(str(pathlib.Path(__file__).with_name("Zombie_Shambler.py")))
Z = S["ZOMBIE"]

CHAR = P.mix(P.PANEL_RAISED, P.WOOD_DARK, 0.5)
EMBER = P.mix(P.DANGER, P.GOLD, 0.45)
STYLE = dict(Z["STYLE"], skin=CHAR, eyes=P.GOLD, mouth=EMBER, jacket=P.shade(P.WOOD_DARK, 0.75),
             jacket_trim=EMBER, trousers=P.shade(P.PANEL, 1.2), boots=P.PANEL, hair_style="bald", sleeves="short",
             seed=17)


def gear(rig):
    """A bottle in the right hand with a burning rag in its neck, and glowing cracks across the chest."""
    wr = rig.rest["weapon_root"]
    bottle = M.lathe([(0.0, 0.0), (0.035, 0.0), (0.038, 0.1), (0.015, 0.14), (0.015, 0.18)], 6,
                     P.mix(P.GRASS_DARK, P.WATER, 0.3))
    flame = M.lathe([(0.025, 0.0), (0.03, 0.04), (0.0, 0.12)], 5, EMBER).translate(0, 0.18, 0)
    core = M.lathe([(0.012, 0.0), (0.0, 0.07)], 4, P.GOLD).translate(0, 0.19, 0.0)
    held = M.merge(bottle, flame, core).translate(wr[0], wr[1] - 0.06, wr[2] + 0.02)
    cracks = M.Mesh()
    for x, y, rot in ((0.06, 1.3, 20), (-0.05, 1.22, -35), (0.02, 1.1, 60)):
        cracks.merge(M.box(0.012, 0.09, 0.01, EMBER, (x, y, 0.135)).rotate((0, 0, 1), rot, (x, y, 0)))
    return M.merge(held.bind("hand_r"), cracks.bind("chest"))


def build():
    rig = R.Rig()
    body, legs = Z["figure"].build(STYLE)
    body.merge(gear(rig))
    return S["zombie_model"]("Zombie_Firebrand", body, legs, rig,
                             S["clips"](rig, S["club"](rig, 0.6, 1.1), [S["throw"](rig, 0.8, 1.4)]))
