"""The runner: a thin, long-limbed zombie in a rust-red hooded top, bald and wide-eyed, that sprints at the player
and rakes with quick blows."""
import pathlib
import runpy

from model import palette as P
from model import rig as R

S = runpy.run_path(str(pathlib.Path(__file__).with_name("Zombie_Shambler.py")))
Z = S["ZOMBIE"]

STYLE = dict(Z["STYLE"], jacket=P.mix(P.DANGER, P.WOOD_DARK, 0.45), jacket_trim=P.shade(P.WOOD_DARK, 0.9),
             trousers=P.shade(P.PANEL_RAISED, 1.1), skin=P.mix(P.ZOMBIE_SKIN, P.SNOW, 0.25), hair_style="bald",
             sleeves="long", shoulders=0.19, waist=0.13, chest_depth=0.11, limb=0.92, seed=11)


def build():
    rig = R.Rig()
    body, legs = Z["figure"].build(STYLE)
    return S["zombie_model"]("Zombie_Runner", body, legs, rig, S["clips"](rig, S["club"](rig, 0.4, 0.8)))
