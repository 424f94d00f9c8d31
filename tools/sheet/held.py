#!/usr/bin/env python3
"""Draws the survivor holding baked weapon and tool models, posed in the clips that use them, so that grips,
blades and barrels can be checked against the hand and the body.

    held.py MODELS_DIR OUT_DIR [NAME ...]

For every Weapon_ model under MODELS_DIR/Weapons (or those whose name contains a NAME) it writes OUT_DIR/<name>.png: one
row of the survivor from the front three-quarter, one from the right side and one close on the right hand, each at
the moments that matter for that kind of weapon (standing, the wind-up and the blow of its swing, aiming and
reloading a gun). The held model hangs on the rig's weapon_root with no offset, as the game hangs it.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, ".."))
import sheet  # noqa: E402
from model import vmath as vm  # noqa: E402

# what each weapon is seen doing: (caption, base clip, upper-body clip or None, moment in seconds)
TOOL = [("idle", "idle", None, 1.0), ("walk", "walk", None, 0.25)]
FELL = [("fell wind", "fell", None, 0.49), ("fell blow", "fell", None, 0.7)]
MINE = [("mine wind", "mine", None, 0.72), ("mine blow", "mine", None, 1.0)]
MELEE = [("swing wind", "combo_attack", None, 0.26), ("swing blow", "combo_attack", None, 0.4)]
POSES = {
    "Weapon_StoneAxe": TOOL + FELL, "Weapon_IronAxe": TOOL + FELL,
    "Weapon_StonePickaxe": TOOL + MINE, "Weapon_IronPickaxe": TOOL + MINE,
    "Weapon_WoodenClub": TOOL + MELEE, "Weapon_StoneSpear": TOOL + MELEE, "Weapon_Machete": TOOL + MELEE,
    "Weapon_Sledgehammer": TOOL + MELEE,
    "Weapon_PipeBomb": [("carry", "armed_idle", "bomb_idle", 0.5), ("hold", "armed_idle", "bomb_hold", 0.3),
                        ("throw", "armed_idle", "bomb_throw", 0.18)],
    "Weapon_SpikeTrap": TOOL,
}
GUN = {"Weapon_Pistol": "pistol", "Weapon_HuntingRifle": "rifle", "Weapon_Shotgun": "shotgun"}
for _name, _kind in GUN.items():
    POSES[_name] = [("aim", "armed_idle", _kind + "_aim", 0.5), ("shot", "armed_idle", _kind + "_shoot", 0.05),
                    ("reload", "armed_idle", _kind + "_reload", 0.9),
                    ("run", "armed_run" if _kind == "pistol" else "rifle_run", None, 0.2)]
UPPER_ROOT = "spine"
CLOSE = 0.22  # metres framed round the grip in the close-ups


class Figure:
    """The survivor's meshes posed by the player's clip set, bone by bone name."""

    def __init__(self, models):
        self.body = sheet.Scene(os.path.join(models, "Characters", "Survivor.gltf"))
        self.clips = sheet.Scene(os.path.join(models, "Characters", "Humanoid.gltf"))
        self.names = [n.get("name") for n in self.body.nodes]
        self.upper = set()
        stack = [self.names.index(UPPER_ROOT)]
        while stack:
            i = stack.pop()
            self.upper.add(i)
            stack += self.body.nodes[i].get("children", [])

    def clip(self, name):
        for c in self.clips.clips:
            if c[0] == name:
                # re-aim the channels at the survivor's own nodes
                by_name = [n.get("name") for n in self.clips.nodes]
                return (c[0], c[1], [(self.names.index(by_name[node]), path, ts, vs) for node, path, ts, vs in c[2]
                                     if by_name[node] in self.names])
        raise KeyError(name)

    def posed(self, base, upper, time):
        """The body's triangles and the weapon_root's world matrix; the upper clip owns the spine and above."""
        chans = [ch for ch in self.clip(base)[2] if upper is None or ch[0] not in self.upper]
        if upper is not None:
            chans += [ch for ch in self.clip(upper)[2] if ch[0] in self.upper]
        clip = ("posed", 0.0, chans)
        return self.body.triangles(clip, time), self.body.world(clip, time)[self.names.index("weapon_root")]


def sheet_for(figure, weapon_path, out_path):
    name = os.path.splitext(os.path.basename(weapon_path))[0]
    held = sheet.Scene(weapon_path)
    held_tris = held.triangles()
    poses = POSES.get(name, TOOL)
    posed = []
    for label, base, upper, t in poses:
        body, hand = figure.posed(base, upper, t)
        tris = body + [(vm.mat_point(hand, a), vm.mat_point(hand, b), vm.mat_point(hand, c), col)
                       for a, b, c, col in held_tris]
        posed.append((label, tris, vm.mat_point(hand, (0.0, 0.0, 0.0))))
    lo, hi = sheet.bounds([t for _, tris, _ in posed for t in tris])
    cells = []
    for yaw, view in ((35, ""), (-90, " right")):
        for label, tris, _ in posed:
            cells.append(sheet.caption(sheet.picture(tris, yaw, 12, lo, hi), sheet.CELL, f"{label}{view}"))
    for label, tris, grip in posed:  # the hand itself, from the right and a little above
        near = (vm.sub(grip, (CLOSE, CLOSE, CLOSE)), vm.add(grip, (CLOSE, CLOSE, CLOSE)))
        cells.append(sheet.caption(sheet.picture(tris, -60, 25, *near, shadow=False), sheet.CELL, f"{label} hand"))
    cells[0] = sheet.caption(cells[0], sheet.CELL, f"{name} {len(held_tris)}")
    sheet.write_png(out_path, cells, len(posed), sheet.CELL)
    return f"{name}: {len(held_tris)} triangles, " + ", ".join(p[0] for p in posed)


def main(argv):
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    models, out = argv[1], argv[2]
    wanted = argv[3:]
    figure = Figure(models)
    folder = os.path.join(models, "Weapons")
    for f in sorted(os.listdir(folder)):
        if not (f.startswith("Weapon_") and f.endswith(".gltf")) or (wanted and not any(w in f for w in wanted)):
            continue
        print(sheet_for(figure, os.path.join(folder, f), os.path.join(out, os.path.splitext(f)[0] + ".png")))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
