#!/usr/bin/env python3
"""Model bake: a small skinned model bakes into sound glTF, broken sources fail loudly, the checker catches
corrupt files, feet stay planted, and the terrain's height field lies on its mesh."""
import json
import pathlib
import shutil
import sys
import tempfile
import unittest

from bake_fixture import BakeCase

REPO = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(REPO / "tools"))
sys.path.insert(0, str(REPO / "tools" / "bake"))

import models  # noqa: E402
from model import gltf, rig, terrain  # noqa: E402

PROBE = '''
from model import mesh as M, palette as P, rig as R
from model.gltf import Model, Node

def build():
    r = R.Rig()
    body = M.bevel_box(0.3, 0.5, 0.2, 0.03, P.WATER, (0, 1.2, 0)).bind("chest")
    legs = M.merge(M.box(0.1, 0.8, 0.1, P.WOOD, (0.1, 0.5, 0)).bind("upper_leg_l"),
                   M.box(0.1, 0.8, 0.1, P.WOOD, (-0.1, 0.5, 0)).bind("upper_leg_r"))
    walk, speed = R.gait(r, 1.0, 1.2, 0.6, 0.08, 0.02, hips_height=0.91)
    return Model("Probe", [Node("Body", body, skinned=True), Node("Legs", legs, skinned=True),
                           Node("Lid", M.box(1, 1, 1, P.GOLD), translation=(0, 2, 0))],
                 rig=r, clips=[R.Clip("walk", 1.0, walk, cycleDistance=1.2)])
'''


class ModelBake(BakeCase):
    assets = "assets/models/props"

    def bake(self):
        return self.bake_with(models)

    def test_skinned_model_bakes_to_sound_gltf_and_only_once(self):
        (self.src / "assets" / "models" / "props" / "probe.py").write_text(PROBE)
        errors, stamp = self.bake()
        self.assertEqual(errors, [])
        path = self.out / "Models" / "props" / "probe.gltf"
        self.assertEqual(gltf.check(str(path)), [])
        doc = json.loads(path.read_text())
        self.assertEqual(len(doc["skins"][0]["joints"]), len(rig.HUMANOID))
        names = [n["name"] for n in doc["nodes"]]
        for wanted in ("hips", "head_root", "weapon_root", "Body", "Legs", "Lid"):
            self.assertIn(wanted, names)
        # a standard file: the figure faces +z with its right hand on -x (the loader's x mirror puts it on +x)
        node = {n["name"]: n for n in doc["nodes"]}
        self.assertLess(sum(node[b]["translation"][0] for b in ("upper_arm_r", "lower_arm_r", "hand_r")), -0.2)
        walk = doc["animations"][0]
        hips = [c for c in walk["channels"] if c["target"]["path"] == "translation"][0]
        travel = gltf.read_accessor(doc, gltf.load(str(path))[1], walk["samplers"][hips["sampler"]]["output"])
        self.assertAlmostEqual(travel[-1][2] - travel[0][2], 1.2, places=4)
        self.assertEqual(walk["name"], "walk")
        self.assertEqual(walk["extras"]["cycleDistance"], 1.2)
        self.assertTrue(any(c["target"]["path"] == "translation" for c in walk["channels"]))
        # an unchanged source is not baked again; a changed one is
        self.assertIn("models/props/probe", stamp.now)
        mtime = path.stat().st_mtime_ns
        self.assertEqual(self.bake()[0], [])
        self.assertEqual(path.stat().st_mtime_ns, mtime)
        (self.src / "assets" / "models" / "props" / "probe.py").write_text(PROBE.replace("0.3, 0.5", "0.4, 0.5"))
        self.assertEqual(self.bake()[0], [])
        self.assertNotEqual(path.stat().st_mtime_ns, mtime)
        # a renamed source takes its old output with it
        (self.src / "assets" / "models" / "props" / "probe.py").rename(self.src / "assets" / "models" / "props" / "p2.py")
        self.assertEqual(self.bake()[0], [])
        self.assertFalse(path.exists())
        self.assertFalse(path.with_suffix(".bin").exists())
        self.assertEqual(gltf.check(str(path.with_name("p2.gltf"))), [])

    def test_broken_source_reports_and_leaves_nothing(self):
        (self.src / "assets" / "models" / "props" / "bad.py").write_text("def build():\n    return 1 / 0\n")
        (self.src / "assets" / "models" / "props" / "none.py").write_text("X = 1\n")
        errors, stamp = self.bake()
        self.assertEqual(len(errors), 2)
        self.assertTrue(any("ZeroDivisionError" in e for e in errors))
        self.assertTrue(any("no build()" in e for e in errors))
        self.assertFalse((self.out / "Models" / "props" / "bad.gltf").exists())
        self.assertNotIn("models/props/bad", stamp.now)  # tried again next bake

    def test_checker_catches_corruption(self):
        (self.src / "assets" / "models" / "props" / "probe.py").write_text(PROBE)
        self.assertEqual(self.bake()[0], [])
        path = self.out / "Models" / "props" / "probe.gltf"
        good = json.loads(path.read_text())
        cases = {
            "min/max": lambda d: d["accessors"][d["meshes"][0]["primitives"][0]["attributes"]["POSITION"]]
            .__setitem__("max", [9.0, 9.0, 9.0]),
            "bytes": lambda d: d["buffers"][0].__setitem__("byteLength", d["buffers"][0]["byteLength"] + 4),
            "needs": lambda d: d["accessors"][0].__setitem__("count", d["accessors"][0]["count"] + 1000),
            "parents": lambda d: d["nodes"][1].setdefault("children", []).append(2),
        }
        for name, spoil in cases.items():
            with self.subTest(name):
                doc = json.loads(json.dumps(good))
                spoil(doc)
                path.write_text(json.dumps(doc))
                self.assertNotEqual(gltf.check(str(path)), [])


class ContactSheet(unittest.TestCase):
    def test_sheet_draws_model_and_clip_frames(self):
        import struct
        import zlib
        sys.path.insert(0, str(REPO / "tools" / "sheet"))
        import sheet
        root = pathlib.Path(tempfile.mkdtemp())
        try:
            src = root / "probe.py"
            src.write_text(PROBE)
            self.assertEqual(models._bake_one(src, root / "probe.gltf"), [])
            sheet.CELL, sheet.SUPER = 48, 1
            lines, _ = sheet.sheet_for(str(root / "probe.gltf"), str(root / "probe.png"))
            self.assertIn("walk", lines[1])
            data = (root / "probe.png").read_bytes()
            self.assertEqual(data[:8], b"\x89PNG\r\n\x1a\n")
            width, height = struct.unpack(">II", data[16:24])
            self.assertEqual((width, height), (48 * sheet.FRAMES, 48 * 2))  # rest row and one clip row
            raw = zlib.decompress(data[data.index(b"IDAT") + 4:data.index(b"IEND") - 8])
            self.assertGreater(len(set(raw)), 20, "the model is drawn, not just the background")
        finally:
            shutil.rmtree(root)


class Motion(unittest.TestCase):
    def test_survivor_feet_do_not_slide(self):
        import runpy
        src = runpy.run_path(str(REPO / "assets" / "models" / "Characters" / "Survivor.py"))
        r = rig.Rig()
        for clip in (src["walk"](r), src["run"](r)):
            with self.subTest(clip.name):
                self.assertLess(rig.reach_error(r, clip), 1e-3)
                # while the left sole is flat on the ground its ankle does not move
                period, duty = clip.length, {"walk": 0.6, "run": 0.26}[clip.name]
                flat = [r.solve(p)["foot_l"][0] for t, p in zip(clip.times, clip.poses)
                        if rig.HEEL_SHARE * duty * period < t < (1 - rig.TOE_SHARE) * duty * period]
                self.assertGreater(len(flat), 1)
                for p in flat:
                    for a, b in zip(p, flat[0]):
                        self.assertAlmostEqual(a, b, places=4)


class Terrain(unittest.TestCase):
    def test_height_field_lies_on_the_mesh(self):
        land = terrain.Landscape("t", seed=3, half=12.0, rim=8.0, paths=[[(-5, -5), (5, 5)]], pebbles=0, logs=0)
        nodes, _, field, _ = terrain.build(land)
        tris = 0
        for _, mesh in nodes:
            for a, b, c, _ in mesh.f:
                pts = [mesh.v[i] for i in (a, b, c)]
                on_grid = all(abs((-p[0] - field.origin[0]) / field.cell - round((-p[0] - field.origin[0]) / field.cell))
                              < 1e-6 and abs((p[2] - field.origin[1]) / field.cell -
                                             round((p[2] - field.origin[1]) / field.cell)) < 1e-6 for p in pts)
                if not on_grid:  # the rim's trees
                    continue
                tris += 1
                # the centroid of a drawn ground triangle, back in game coordinates
                gx = -sum(p[0] for p in pts) / 3
                gz = sum(p[2] for p in pts) / 3
                gy = sum(p[1] for p in pts) / 3
                self.assertAlmostEqual(field.sample(gx, gz), gy, places=4)
                self.assertGreater(gltf.vm.face_normal(*pts)[1], 0.0)  # ground faces up in glTF
        self.assertGreater(tris, 100)
        # the walkable middle is low and the rim closes it in
        self.assertLess(abs(field.sample(0, 0)), 3.0)
        self.assertGreater(field.sample(0, 19.0), field.sample(0, 0) + 5.0)
        again = terrain.HeightField.from_json(json.loads(json.dumps(field.to_json())))
        self.assertAlmostEqual(again.sample(1.3, -2.7), field.sample(1.3, -2.7), places=3)

    def test_scenery_on_the_ground_faces_outward(self):
        # pebbles, logs and the rim's trees are set down through the x flip; drawn inside out they show as slivers
        land = terrain.Landscape("t", seed=5, half=14.0, rim=8.0, pebbles=12, logs=3)
        nodes, _, field, _ = terrain.build(land)
        volume = 0.0
        for _, mesh in nodes:
            for a, b, c, _ in mesh.f:
                pts = [mesh.v[i] for i in (a, b, c)]
                on_grid = all(abs((-p[0] - field.origin[0]) / field.cell - round((-p[0] - field.origin[0]) / field.cell))
                              < 1e-6 for p in pts)
                if not on_grid:
                    volume += gltf.vm.dot(pts[0], gltf.vm.cross(pts[1], pts[2])) / 6.0
        self.assertGreater(volume, 1.0)  # counter-clockwise seen from outside encloses a positive volume

if __name__ == "__main__":
    unittest.main()
