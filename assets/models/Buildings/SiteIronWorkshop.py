"""The groundwork of the iron workshop's site, sized to its floor."""
import pathlib
import runpy

from model.gltf import Model, Node

SITE = runpy.run_path(str(pathlib.Path(__file__).with_name("Site.py")))


def build():
    return Model("SiteIronWorkshop", [Node("Site", SITE["site"](2.1, 1.2, seed=32255))], extras={"kind": "site"})
