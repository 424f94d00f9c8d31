"""The groundwork of the storehouse's site, sized to its floor."""
import pathlib
import runpy

from model.gltf import Model, Node

SITE = runpy.run_path(str(pathlib.Path(__file__).with_name("Site.py")))


def build():
    return Model("SiteStorehouse", [Node("Site", SITE["site"](2.6, 1.6, seed=23024))], extras={"kind": "site"})
