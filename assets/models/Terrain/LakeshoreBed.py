"""The bed of the lake shore's lake: the ground cells that lie under the water or just at its edge, coloured as the
ground, alone in a small model. The water draws it in its picture of what lies beneath, so that picture never has
to draw the whole map's ground; the player's camera never draws it (the ground itself is there)."""
import pathlib
import runpy

from model import terrain

GROUND = runpy.run_path(str(pathlib.Path(__file__).with_name("Lakeshore.py")))
EDGE = 0.2  # metres above the water a cell may reach and still belong to the bed


def build():
    return terrain.bed_model(GROUND["LAND"], "LakeshoreBed", EDGE)
