"""The stone thrower: a zombie in a grey work coat and a faded blue cap, a sack of stones slung at its hip and one
in its hand; it hurls them from afar and claws when close."""
import pathlib
import runpy

from model import mesh as M
from model import palette as P
from model import rig as R

S = runpy.run_path(str(pathlib.Path(__file__).with_name("Zombie_Shambler.py")))
Z = S["ZOMBIE"]

STYLE = dict(Z["STYLE"], jacket=P.shade(P.STONE, 0.65), jacket_trim=P.shade(P.STONE, 0.45),
             trousers=P.shade(P.WATER, 0.6), hair_style="short", hair=P.shade(P.WATER, 0.75), sleeves="long",
             shoulders=0.22, seed=15)


def gear(rig):
    """A stone in the right hand and a lumpy sack of them hanging from a strap at the left hip."""
    wr = rig.rest["weapon_root"]
    stone = M.icosphere(0.055, P.STONE, 1).jitter(0.012, seed=3).translate(wr[0], wr[1] - 0.02, wr[2] + 0.02)
    sack = M.icosphere(0.12, P.shade(P.EARTH_LIGHT, 0.75), 1).scale(1.0, 1.2, 0.8).jitter(0.02, seed=4)
    sack.translate(0.2, 0.88, 0.02)
    strap = M.box(0.03, 0.5, 0.012, P.shade(P.WOOD_DARK, 0.9), (0.03, 1.18, 0.14)).rotate((0, 0, 1), -35, (0.03, 1.18, 0))
    return M.merge(stone.bind("hand_r"), sack.bind("hips"), strap.bind("chest"))


def build():
    rig = R.Rig()
    body, legs = Z["figure"].build(STYLE)
    body.merge(gear(rig))
    return S["zombie_model"]("Zombie_Thrower", body, legs, rig,
                             S["clips"](rig, S["club"](rig, 0.6, 1.1), [S["throw"](rig, 0.7, 1.3)]))
