"""The iron breastplate: plates over a dark shirt, both shoulders padded; worn as the upper body."""
import pathlib
import runpy

GARMENTS = runpy.run_path(str(pathlib.Path(__file__).with_name("Body_WornJacket.py")))


def build():
    return GARMENTS["part"]("Body_IronBreastplate")
