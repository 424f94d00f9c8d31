"""A footstep on grass, variant 2 (each treads a little differently)."""
import pathlib
import runpy

_steps = runpy.run_path(str(pathlib.Path(__file__).with_name("_steps.py")))


def render():
    return _steps["step"](34, 2200)
