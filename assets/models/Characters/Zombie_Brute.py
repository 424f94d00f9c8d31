"""The brute: a hulking zombie in rusted plate, broad-shouldered with thick arms and a heavy iron pauldron, dark
and scarred; its slow overhead smash lands hard and shakes the ground."""
import pathlib
import runpy

from model import mesh as M
from model import palette as P
from model import rig as R

S = runpy.run_path(str(pathlib.Path(__file__).with_name("Zombie_Shambler.py")))
Z = S["ZOMBIE"]

RUST = P.mix(P.WOOD, P.DANGER, 0.25)
STYLE = dict(Z["STYLE"], skin=P.shade(P.ZOMBIE_SKIN, 0.75), jacket=P.shade(P.STONE, 0.55), jacket_trim=RUST,
             trousers=P.shade(P.WOOD_DARK, 0.9), hair_style="bald", sleeves="short", pauldron=True,
             pad=P.shade(P.STONE, 0.7), shoulders=0.3, waist=0.21, chest_depth=0.17, limb=1.55, seed=19)


def plate(rig):
    """A dented breastplate with rust streaks over the chest, and iron bands on the forearms."""
    m = M.bevel_box(0.42, 0.3, 0.06, 0.02, P.shade(P.STONE, 0.75), (0, 1.28, 0.15)).rotate((1, 0, 0), -6, (0, 1.28, 0))
    for x in (-0.1, 0.06):
        m.merge(M.box(0.03, 0.16, 0.01, RUST, (x, 1.24, 0.195)))
    m.bind("chest")
    bands = M.Mesh()
    for side in ("l", "r"):
        el, wr = rig.rest["lower_arm_" + side], rig.rest["hand_" + side]
        c = tuple((a + b) / 2 for a, b in zip(el, wr))
        bands.merge(M.cylinder(0.07, 0.1, 6, P.shade(P.STONE, 0.6)).translate(c[0], c[1] - 0.05, c[2])
                    .bind("lower_arm_" + side))
    return M.merge(m, bands)


SIZE = 1.12  # a head taller than the others, hunched into the same capsule


def grown(clips):
    """The clips made on the common rig, played on the brute's larger one: rotations stay, travel scales."""
    for clip in clips:
        for pose in clip.poses:
            if pose.hips is not None:
                pose.hips = tuple(x * SIZE for x in pose.hips)
        for key in ("cycleDistance", "speed"):
            if key in clip.extras:
                clip.extras[key] = round(clip.extras[key] * SIZE, 4)
    return clips


def build():
    rig = R.Rig()
    body, legs = Z["figure"].build(STYLE)
    body.merge(plate(rig))
    clips = grown(S["clips"](rig, S["club"](rig, 1.0, 1.7, heavy=1.4)))
    big = R.Rig([(b, rig.parent[b], tuple(x * SIZE for x in rig.rest[b])) for b in rig.bones])
    body.scale(SIZE)
    legs.scale(SIZE)
    return S["zombie_model"]("Zombie_Brute", body, legs, big, clips)
