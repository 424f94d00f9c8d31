"""The leather satchel: a flat bag on the right hip on a strap across the chest."""
import pathlib
import runpy

BAGS = runpy.run_path(str(pathlib.Path(__file__).with_name("Bag_FibrePouch.py")))


def build():
    return BAGS["bag"]("Bag_LeatherSatchel", BAGS["satchel"]())
