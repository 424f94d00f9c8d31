"""The groundwork of the item workshop's site, sized to its floor."""
import pathlib
import runpy

from model.gltf import Model, Node

SITE = runpy.run_path(str(pathlib.Path(__file__).with_name("Site.py")))


def build():
    return Model("SiteItemWorkshop", [Node("Site", SITE["site"](2.6, 1.8, seed=17149))], extras={"kind": "site"})
