"""The machete: a long steel blade widening towards a clipped tip, edge down (-y) with a bright honed bevel and a
patch of rust, on a dark riveted grip with a finger guard; its origin is the grip."""
import pathlib
import runpy

from model import mesh as M
from model import palette as P

HELD = runpy.run_path(str(pathlib.Path(__file__).with_name("Weapon_StoneAxe.py")))
STEEL = P.shade(P.STONE, 0.95)
RUST = P.mix(P.WOOD, P.DANGER, 0.3)
BEVEL = 0.4  # share of the blade's height ground to the edge


def blade(sections):
    """Cross-sections along +z (z, top, bottom, half thickness at the spine): a flat spine, flat sides, and a
    bevel down to the edge, whose facets are painted bright."""
    rings = []
    for z, top, bottom, t in sections:
        mid = bottom + (top - bottom) * BEVEL
        rings.append([(-t, top, z), (t, top, z), (t, mid, z), (0.0, bottom, z), (-t, mid, z)])
    m = M.loft(rings, STEEL)
    return m.paint_by(lambda c, n, old: HELD["STEEL_EDGE"] if abs(n[1]) > 0.2 and n[1] < 0 or abs(n[0]) < 0.9
                      and n[1] < -0.05 else old)


def machete():
    handle = M.bevel_box(0.026, 0.036, 0.14, 0.008, P.PANEL_RAISED, (0, -0.004, 0.0))
    pommel = M.bevel_box(0.03, 0.046, 0.022, 0.006, P.shade(P.PANEL_RAISED, 0.75), (0, -0.01, -0.078))
    guard = M.bevel_box(0.03, 0.06, 0.012, 0.004, P.shade(HELD["IRON"], 0.9), (0, -0.01, 0.075))
    rivets = [M.box(0.03, 0.008, 0.008, P.GOLD, (0, 0.0, z)) for z in (-0.035, 0.0, 0.035)]
    steel = blade([(0.08, 0.016, -0.026, 0.0035), (0.3, 0.016, -0.042, 0.003), (0.44, 0.015, -0.052, 0.0028),
                   (0.5, 0.006, -0.036, 0.0022), (0.525, -0.006, -0.012, 0.0012)])
    rust = M.box(0.0075, 0.012, 0.07, RUST, (0, 0.006, 0.24))
    return M.merge(handle, pommel, guard, *rivets, steel, rust)


def build():
    return HELD["held"]("Weapon_Machete", machete(), seed=7)
