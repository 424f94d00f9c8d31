#!/usr/bin/env python3
"""The data check catches a broken first home map: each case breaks one rule of the tutorial's layout in a copy of
the shipped tables, scenes and templates, and the check must name it; the untouched copy must pass. Given the baked
content folder, it also catches a name in the tables or the code that nothing shipped answers to.

    python3 tests/tools/check_data_test.py [content folder]
"""
import json
import pathlib
import shutil
import subprocess
import sys
import tempfile

REPO = pathlib.Path(__file__).resolve().parents[2]
CHECK = REPO / "tools" / "check_data.py"


def edit_json(path, change):
    data = json.loads(path.read_text())
    change(data)
    path.write_text(json.dumps(data))


def move_gate(root):
    def change(scene):
        gate = next(o for o in scene["objects"] if o.get("name") == "CampGate")
        gate["position"] = [0, 0, 0]
    edit_json(root / "assets/scenes/map_home.json", change)


def tree_outside_fence(root):
    table = root / "data/MapData.txt"
    table.write_text(table.read_text().replace("1001_-30_130_20;", "1001_-260_130_20;", 1))


def deep_site_collider(root):
    def change(t):
        collider = next(c for c in t["object"]["children"] if c["name"] == "Collider")
        collider["components"][0]["Size"] = [5.0, 2.3, 5.0]
    edit_json(root / "assets/templates/SceneItemPrefab/Building_Storehouse.json", change)


def shared_material(root):
    def change(t):
        t["object"]["children"][0]["components"][0]["Materials"] = ["Materials/SceneItem/Building_Storehouse"]
    edit_json(root / "assets/templates/SceneItemPrefab/Building_Mailbox.json", change)


def tree_without_stump(root):
    def change(t):
        del t["object"]["components"][0]["SubObj2"]
    edit_json(root / "assets/templates/SceneItemPrefab/Res_Tree_Oak.json", change)


def gun_without_shells(root):
    def change(t):
        del t["object"]["components"][0]["BulletShells"]
    edit_json(root / "assets/templates/WeaponPrefab/Weapon_Shotgun.json", change)


def tint_missing_the_model(root):
    def change(t):
        t["object"]["components"][0]["WeaponMat"] = "Materials/Weapon/Weapon_IronAxe"
    edit_json(root / "assets/templates/WeaponPrefab/Weapon_Machete.json", change)


def replace(path, old, new):
    def change(root):
        file = root / path
        text = file.read_text()
        assert old in text, f"{path} no longer holds {old}"
        file.write_text(text.replace(old, new, 1))
    return change


CASES = [
    ("the exit away from the gate", move_gate, "TeleportList entry 0"),
    ("the tree outside the fence", tree_outside_fence, "the fence must enclose the tree"),
    ("a site the player cannot reach", deep_site_collider, "storehouse site's collider"),
    ("two buildings on one material", shared_material, "share material"),
    ("a tree with no stump", tree_without_stump, "Res_Tree_Oak: ResourceItemObj"),
    ("no grass template", lambda r: (r / "assets/templates/SceneItemPrefab/Res_Grass_Tuft.json").unlink(),
     "Res_Grass_Tuft: no template"),
    ("no loading picture", lambda r: (r / "assets/textures/LightMap/loading1.svg").unlink(),
     "no loading picture loading1"),
    ("a night of a picture with no sky",
     replace("assets/textures/LightMap/loading_forest.svg", 'fill="url(#sky)"', 'fill="#7DB4DB"'),
     "loading_forest has no sky to make loading_forest_night of"),
    ("a weapon with no held model", lambda r: (r / "assets/templates/WeaponPrefab/Weapon_Sledgehammer.json").unlink(),
     "Weapon_Sledgehammer: no template"),
    ("a gun with no shells", gun_without_shells, "Weapon_Shotgun: WeaponGunObj with MuzzleFlash and BulletShells"),
    ("a weapon tinting another material", tint_missing_the_model, "Weapon_Machete: WeaponMat"),
    ("a held model with no source", lambda r: (r / "assets/models/Weapons/Weapon_Pistol.py").unlink(),
     "Weapon_Pistol: no model source"),
    ("a button sound with no row", replace("assets/templates/UI/ShopRoot.json", '"AudioId": 207', '"AudioId": 299'),
     "ShopRoot: button sound 299 has no SoundData row"),
]

# Names that the shipped content must answer to; checked only against a baked content folder.
NAME_CASES = [
    ("an item icon that was never drawn", replace("data/ItemData.txt", ",Icon_WornJacket,", ",Icon_WornJackt,"),
     "tables names sprite Icon_WornJackt"),
    ("a code sprite that was never drawn", replace("game/ui/EventTipRootLogic.cpp", 'kHpIcon = "hp"', 'kHpIcon = "hq"'),
     "game/ui/EventTipRootLogic.cpp names sprite hq"),
    ("a window with no template", replace("game/ui/UIInfo.cpp", 'BoxRoot("BoxRoot"', 'BoxRoot("BoxRooot"'),
     "names window BoxRooot"),
    ("a template path with a slip", replace("game/world/SceneController.cpp", '"Items/SelectCircle"',
                                            '"Items/SelectCircel"'), "names Items/SelectCircel"),
    ("a text id with no row", replace("game/characters/player/MainPlayerCtlCombat.cpp", "kReloadText = 1001;",
                                      "kReloadText = 1999;"), "names text 1999"),
    ("a sound id with no row", replace("game/characters/player/MainPlayerCtl.h", "kFootstepSound = 100;",
                                       "kFootstepSound = 199;"), "names sound 199"),
]


def copy(root):
    shutil.copytree(REPO / "data", root / "data")
    for folder in ("scenes", "templates", "textures", "models"):
        shutil.copytree(REPO / "assets" / folder, root / "assets" / folder)
    for folder in ("game", "app"):
        shutil.copytree(REPO / folder, root / folder)
    (root / "engine" / "render").mkdir(parents=True)
    shutil.copy(REPO / "engine" / "render" / "Shader.cpp", root / "engine" / "render")


def run(root, content):
    # with no content folder the copy has none to check names against (there is no build inside it)
    extra = [f"--content={content}"] if content else []
    result = subprocess.run([sys.executable, str(CHECK), str(root / "data")] + extra, capture_output=True, text=True)
    return result.returncode, result.stdout


def main():
    content = sys.argv[1] if len(sys.argv) > 1 else None
    cases = CASES + (NAME_CASES if content else [])
    failures = []
    with tempfile.TemporaryDirectory() as tmp:
        base = pathlib.Path(tmp) / "base"
        copy(base)
        code, out = run(base, content)
        if code != 0:
            failures.append(f"the shipped content fails:\n{out}")
        for what, breaks, expected in cases:
            root = pathlib.Path(tmp) / what.replace(" ", "_")
            copy(root)
            breaks(root)
            code, out = run(root, content)
            if code == 0 or expected not in out:
                failures.append(f"{what}: expected a fault with '{expected}', got:\n{out}")
    for f in failures:
        print("FAIL:", f)
    print(f"{len(cases) - len(failures)} of {len(cases) + 1} checks as expected" if failures else "ok")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
