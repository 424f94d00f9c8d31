"""The bloater: a swollen, sickly yellow-green zombie, its belly and back studded with poison boils, in a split
vest. Its blow carries poison."""
import math
import pathlib
import random
import runpy

from model import mesh as M
from model import palette as P
from model import rig as R

S = runpy.run_path(str(pathlib.Path(__file__).with_name("Zombie_Shambler.py")))
Z = S["ZOMBIE"]

SKIN = P.mix(P.GRASS_LIGHT, P.GOLD, 0.35)
BOIL = P.mix(P.GRASS_LIGHT, P.ACCENT, 0.3)
STYLE = dict(Z["STYLE"], skin=SKIN, jacket=P.shade(P.EARTH_LIGHT, 0.8), jacket_trim=P.shade(P.WOOD, 0.8),
             trousers=P.shade(P.WOOD_DARK, 1.1), hair_style="bald", sleeves="short", shoulders=0.27, waist=0.27,
             chest_depth=0.22, limb=1.2, seed=13)


def belly():
    """The swollen gut bulging through the vest, and boils over it and the back."""
    gut = M.icosphere(0.22, SKIN, 1).scale(1.2, 0.95, 1.05).translate(0, 1.1, 0.11)
    gut.bind_by(lambda p: [("spine", 1.0)] if p[1] < 1.16 else [("spine", 0.5), ("chest", 0.5)])
    rng = random.Random(5)
    boils = M.Mesh()
    for k in range(14):
        a = rng.uniform(-math.pi, math.pi)
        y = rng.uniform(1.0, 1.4)
        r = 0.2 if y < 1.2 else 0.22
        c = (math.sin(a) * r * 1.05, y, math.cos(a) * r + 0.02)
        boils.merge(M.icosphere(rng.uniform(0.025, 0.045), BOIL, 0).translate(*c))
    boils.bind_by(lambda p: [("spine", 1.0)] if p[1] < 1.2 else [("chest", 1.0)])
    return M.merge(gut, boils)


def build():
    rig = R.Rig()
    body, legs = Z["figure"].build(STYLE)
    body.merge(belly())
    return S["zombie_model"]("Zombie_Bloater", body, legs, rig, S["clips"](rig, S["club"](rig, 0.8, 1.4)))
