"""Guns held in the right hand: the hand closes on the grip at the origin, the barrel runs along +z and the sights
are on top (+y). This file is the pistol, a worn service automatic with a dark slide and wooden grip panels; its
neighbours borrow `section_loft()` and the colours. `MUZZLE` is where the flash and the shot leave."""
import pathlib
import runpy

from model import mesh as M
from model import palette as P

HELD = runpy.run_path(str(pathlib.Path(__file__).with_name("Weapon_StoneAxe.py")))
GUNMETAL = P.mix(P.PANEL_RAISED, P.STONE, 0.35)
BLUED = P.mix(P.PANEL, P.WATER, 0.15)
WALNUT = P.shade(P.WOOD, 0.9)
MUZZLE = (0.0, 0.058, 0.165)


def section_loft(sections, colour):
    """A body along +z through cross-sections (z, top, bottom, half width), each a rectangle with its upper
    corners cut, as stocks and slides are shaped."""
    rings = []
    for z, top, bottom, w in sections:
        c = min(w * 0.45, (top - bottom) * 0.3)
        rings.append([(-w, bottom, z), (w, bottom, z), (w, top - c, z), (w - c, top, z), (-w + c, top, z),
                      (-w, top - c, z)])
    return M.loft(rings, colour)


def tube_z(z0, z1, radius, colour, y=0.0, sides=8):
    return HELD["along_z"](M.cylinder(radius, z1 - z0, sides, colour)).translate(0, y, z0)


def pistol():
    slide = section_loft([(-0.05, 0.082, 0.042, 0.013), (0.16, 0.082, 0.042, 0.013)], GUNMETAL)
    serrations = [M.box(0.028, 0.03, 0.004, P.shade(GUNMETAL, 0.7), (0, 0.064, z)) for z in (-0.04, -0.03, -0.02)]
    frame = M.box(0.024, 0.022, 0.15, BLUED, (0, 0.032, 0.045))
    barrel = tube_z(0.15, 0.166, 0.009, P.shade(BLUED, 0.6), y=MUZZLE[1])
    # the grip leans back under the slide; wooden panels on both sides
    grip = M.bevel_box(0.026, 0.1, 0.045, 0.006, BLUED, (0, -0.012, -0.012)).rotate((1, 0, 0), -14, (0, 0.04, 0))
    panels = M.bevel_box(0.03, 0.075, 0.034, 0.004, WALNUT, (0, -0.008, -0.012)).rotate((1, 0, 0), -14, (0, 0.04, 0))
    guard = [M.box(0.008, 0.006, 0.05, BLUED, (0, -0.005, 0.045)), M.box(0.008, 0.028, 0.006, BLUED, (0, 0.008, 0.068))]
    trigger = M.box(0.006, 0.02, 0.006, P.shade(GUNMETAL, 1.2), (0, 0.012, 0.036))
    trigger.rotate((1, 0, 0), 15, (0, 0.02, 0.036))
    sights = [M.box(0.006, 0.008, 0.008, P.TEXT, (0, 0.086, 0.148)), M.box(0.018, 0.008, 0.008, GUNMETAL,
                                                                           (0, 0.086, -0.042))]
    hammer = M.box(0.008, 0.016, 0.01, P.shade(GUNMETAL, 0.8), (0, 0.076, -0.056))
    return M.merge(slide, *serrations, frame, barrel, grip, panels, *guard, trigger, *sights, hammer)


def build():
    return HELD["held"]("Weapon_Pistol", pistol(), seed=21, muzzle=list(MUZZLE))
