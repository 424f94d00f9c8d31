"""A coarse stand-in for the lake shore's ground and the forest on its cliffs, which only the lake's mirror image
draws: the real ground in that picture as well would cost as much as the view again."""
import pathlib
import runpy

from model import terrain

GROUND = runpy.run_path(str(pathlib.Path(__file__).with_name("Lakeshore.py")))


def build():
    return terrain.mirror_model(GROUND["LAND"], "LakeshoreMirror")
