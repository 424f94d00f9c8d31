"""The pipe bomb as it is carried before the throw: a length of iron pipe with threaded caps, bound in tape, a fuse
out of the top end; held by its middle at the origin, the pipe along +z as held things are. It is the same bomb
that flies when thrown."""
import pathlib
import runpy

from model import mesh as M
from model import palette as P

HELD = runpy.run_path(str(pathlib.Path(__file__).with_name("Weapon_StoneAxe.py")))
LENGTH = 0.2  # metres


def pipe_bomb():
    iron = P.shade(P.STONE, 0.7)
    pipe = M.cylinder(0.035, LENGTH, 8, iron).translate(0, -LENGTH / 2, 0)
    caps = [M.cylinder(0.042, 0.03, 8, P.shade(iron, 0.75)).translate(0, y, 0) for y in (-LENGTH / 2 - 0.01,
                                                                                       LENGTH / 2 - 0.02)]
    threads = [M.cylinder(0.043, 0.004, 8, P.shade(iron, 0.6)).translate(0, y, 0) for y in (-LENGTH / 2 + 0.012,
                                                                                           LENGTH / 2 - 0.008)]
    tape = [M.cylinder(0.037, 0.025, 8, P.GOLD).translate(0, y, 0) for y in (-0.045, 0.02)]
    fuse = M.tube([(0, LENGTH / 2 + 0.01, 0), (0.01, LENGTH / 2 + 0.05, 0.0), (0.03, LENGTH / 2 + 0.08, 0.01)],
                  [0.006, 0.006, 0.005], 4, P.PANEL)
    tip = M.icosphere(0.012, P.DANGER, 0).translate(0.03, LENGTH / 2 + 0.085, 0.01)
    return HELD["along_z"](M.merge(pipe, *caps, *threads, *tape, fuse, tip))


def build():
    return HELD["held"]("Weapon_PipeBomb", pipe_bomb(), seed=12)
