"""A footstep on grass."""
import pathlib
import runpy

_steps = runpy.run_path(str(pathlib.Path(__file__).with_name("_steps.py")))


def render():
    return _steps["step"](17, 1950)
