"""The world map's truck place (shapes in Places.py)."""
import pathlib
import runpy

PLACES = runpy.run_path(str(pathlib.Path(__file__).with_name("Places.py")))


def build():
    return PLACES["model"]("Node_Truck", "truck")
