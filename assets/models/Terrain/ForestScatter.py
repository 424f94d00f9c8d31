"""The surface on which the forest map grows its random resources and monsters. Never drawn; the scene gives it a
collider on the scatter layer."""
import pathlib
import runpy

from model import resource_map as R
from model import scatter

GROUND = runpy.run_path(str(pathlib.Path(__file__).with_name("Forest.py")))


def build():
    return scatter.model(GROUND["LAND"], "ForestScatter", R.SCATTER_EDGE, GROUND["KEEP"])
