"""The bake tests' shared folders: a source tree holding one asset folder and an empty output folder, both thrown
away after each test, and a bake of that tree on two workers that keeps its stamp."""
import pathlib
import shutil
import sys
import tempfile
import unittest

REPO = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(REPO / "tools" / "bake"))

import bake as bake_tool  # noqa: E402


class BakeCase(unittest.TestCase):
    assets = ""  # the asset folder under the source root, e.g. "assets/models/props"

    def setUp(self):
        self.root = pathlib.Path(tempfile.mkdtemp())
        self.src = self.root / "src"
        (self.src / self.assets).mkdir(parents=True)
        self.out = self.root / "out"
        self.out.mkdir()

    def tearDown(self):
        shutil.rmtree(self.root)

    def bake_with(self, kind):
        """Bakes the source tree with a bake module and saves the stamp; returns the errors and the stamp."""
        stamp = bake_tool.Stamp(self.out / ".stamp.json")
        errors = kind.bake(self.src, self.out, stamp, 2)
        stamp.save()
        return errors, stamp
