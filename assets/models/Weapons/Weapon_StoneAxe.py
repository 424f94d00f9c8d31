"""Tools and weapons held in the right hand. Each model's origin is its grip (the rig's weapon_root, in the palm):
the handle, shaft or barrel runs along +z, the top (a gun's sights, an axe's poll) along +y, and the working side
(blade, pick point, hammer face) looks down -y, which is the side that leads in the chopping, mining and melee
clips. This file is the stone axe; its neighbours borrow the helpers below.
"""
import math

from model import mesh as M
from model import palette as P
from model.gltf import Model, Node

FIBRE = P.mix(P.GRASS_LIGHT, P.EARTH_LIGHT, 0.6)  # twisted plant fibre, as on the fibre pouch
FLINT = P.mix(P.STONE, P.PANEL, 0.4)
BARK = P.shade(P.WOOD, 0.95)
ASH = P.mix(P.EARTH_LIGHT, P.WOOD, 0.35)  # planed, lighter handle wood
IRON = P.shade(P.STONE, 0.68)
STEEL_EDGE = P.mix(P.STONE, P.SNOW, 0.55)
LEATHER = P.shade(P.WOOD, 1.05)


def along_z(m):
    """A shape built standing up (+y) laid down along +z; +z turns to -y."""
    return m.rotate((1, 0, 0), 90)


def haft(front, back, radius, colour, sides=6, taper=1.0, bow=0.0, segments=6):
    """A handle along +z from -back to front: `radius` at the grip end, `taper` times it at the front, bowed up by
    `bow` metres in the middle."""
    pts, radii = [], []
    for k in range(segments):
        s = k / (segments - 1)
        pts.append((0.0, bow * math.sin(math.pi * s), -back + (front + back) * s))
        radii.append(radius * (1.0 + (taper - 1.0) * s))
    return M.tube(pts, radii, sides, colour)


def band(z, radius, width, colour, sides=6, y=0.0):
    """A wrapping round a handle at z: lashing, tape or a ferrule."""
    return along_z(M.cylinder(radius, width, sides, colour)).translate(0.0, y, z - width / 2.0)


def slab(sections, colour, hexagonal=False):
    """A blade or head growing down -y through cross-sections (y, z centre, half length along z, half thickness
    along x), each a flat ring; a hexagonal ring gives knapped stone its ridge."""
    rings = []
    for y, zc, hz, hx in sections:
        if hexagonal:
            rings.append([(0.0, y, zc - hz), (hx, y, zc - hz * 0.45), (hx, y, zc + hz * 0.45), (0.0, y, zc + hz),
                          (-hx, y, zc + hz * 0.45), (-hx, y, zc - hz * 0.45)])
        else:
            rings.append([(-hx, y, zc - hz), (hx, y, zc - hz), (hx, y, zc + hz), (-hx, y, zc + hz)])
    return M.loft(rings, colour)


def edge_lit(m, below, colour):
    """Paints the facets lower than `below` (the honed edge) a colour of their own."""
    return m.paint_by(lambda c, n, old: colour if c[1] < below else old)


def held(name, mesh, seed, **extras):
    """The model of one held thing, its facets shaded a little apart so flat colours read as carved."""
    data = {"kind": "weapon", "grip": [0, 0, 0]}
    data.update(extras)
    return Model(name, [Node(name, mesh.vary(0.05, seed=seed))], extras=data)


def stone_axe():
    stick = haft(0.46, 0.05, 0.019, BARK, taper=1.15, bow=0.012).jitter(0.002, seed=4)
    knob = M.icosphere(0.024, P.shade(BARK, 0.85), 0).scale(1.0, 1.0, 0.8).translate(0, 0, -0.05)
    grip = [band(z, 0.0215, 0.016, FIBRE) for z in (0.0, 0.03, 0.06)]
    head_z = 0.4
    flint = slab([(0.05, head_z - 0.004, 0.032, 0.02), (0.0, head_z, 0.04, 0.023),
                  (-0.07, head_z + 0.005, 0.052, 0.014), (-0.13, head_z + 0.012, 0.066, 0.006),
                  (-0.158, head_z + 0.014, 0.068, 0.0015)], FLINT, hexagonal=True)
    flint = edge_lit(flint.jitter(0.003, seed=9), -0.125, P.shade(FLINT, 1.45))
    # the split haft bound shut above and below the head, and a cross wrap over it
    lashing = [band(head_z + dz, 0.0245, 0.014, FIBRE) for dz in (-0.045, -0.03, 0.03, 0.045)]
    cross = [M.box(0.05, 0.012, 0.012, P.shade(FIBRE, 0.85), (0.0, 0.02, head_z + dz))
             .rotate((0, 1, 0), a, (0, 0, head_z)) for dz, a in ((-0.012, 35), (0.012, -35))]
    return M.merge(stick, knob, *grip, flint, *lashing, *cross)


def build():
    return held("Weapon_StoneAxe", stone_axe(), seed=1)
