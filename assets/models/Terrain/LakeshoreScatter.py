"""The surface on which the lakeshore map grows its random resources and monsters. Never drawn; the scene gives it a
collider on the scatter layer."""
import pathlib
import runpy

from model import resource_map as R
from model import scatter

GROUND = runpy.run_path(str(pathlib.Path(__file__).with_name("Lakeshore.py")))


def build():
    return scatter.model(GROUND["LAND"], "LakeshoreScatter", R.SCATTER_EDGE, GROUND["KEEP"])
