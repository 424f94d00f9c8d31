"""Fur leggings, thick and pale, against the cold; worn as the hips and legs."""
import pathlib
import runpy

GARMENTS = runpy.run_path(str(pathlib.Path(__file__).with_name("Body_WornJacket.py")))


def build():
    return GARMENTS["part"]("Leg_FurLeggings")
