"""The hiker's pack: a tall framed canvas pack with side pockets and a bedroll, over the back."""
import pathlib
import runpy

BAGS = runpy.run_path(str(pathlib.Path(__file__).with_name("Bag_FibrePouch.py")))


def build():
    return BAGS["bag"]("Bag_HikersPack", BAGS["hikers_pack"]())
