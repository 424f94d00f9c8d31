"""An old terrace of the farm that was: a raised bed of earth held up by dry-stone retaining walls, five metres by
three and about two and a half metres above the meadow, with a flat grassy top a person can climb onto and walk on.
The front (+z) is the tall, clean face to climb; the walls stand a little into the ground so no gap shows on a slope.
"""
import random

from model import flora
from model import mesh as M
from model import palette as P
from model.gltf import Model, Node

LENGTH, DEPTH = 5.0, 3.0  # metres, along x and z
HEIGHT = 2.8  # metres from the buried foot to the grass; about 0.3 m of it stands below the meadow
WALL = 0.5  # metres: the thickness of the stone skin around the earth
COURSES = 6


def _coursed_wall(rng, length, along_x, offset, outward, bevel):
    """Rough blocks in staggered courses along one side, each a shade of stone, pushed a little in and out."""
    m = M.Mesh()
    course = (HEIGHT - 0.12) / COURSES
    for row in range(COURSES):
        y = row * course
        s = -length / 2
        first = True
        while s < length / 2 - 0.05:
            w = rng.uniform(0.5, 0.95)
            if first and row % 2:
                w = 0.3
            w = min(w, length / 2 - s)
            first = False
            h = course * rng.uniform(0.93, 1.0)
            jut = rng.uniform(-0.03, 0.03) + (0.02 if row == 0 else 0.0)
            c = P.shade(P.STONE, rng.uniform(0.72, 1.02))
            mid = s + w / 2
            d = offset + outward * (jut - WALL / 2)
            if along_x:
                stone = M.bevel_box(w - 0.04, h, WALL, bevel, c, (mid, y + h / 2, d))
            else:
                stone = M.bevel_box(WALL, h, w - 0.04, bevel, c, (d, y + h / 2, mid))
            if row < 2 and rng.random() < 0.3:  # damp at the foot: moss on the odd low stone's upper edge
                stone.paint_by(lambda cen, n, old: P.GRASS_DARK if n[1] > 0.5 else old)
            m.merge(stone)
            s += w
    return m


def build():
    rng = random.Random(41)
    m = M.Mesh()
    # The face the player meets gets bevelled blocks; the back and ends, seen less, plain ones.
    m.merge(_coursed_wall(rng, LENGTH, True, DEPTH / 2, 1, 0.05))
    m.merge(_coursed_wall(rng, LENGTH, True, -DEPTH / 2, -1, 0.0))
    m.merge(_coursed_wall(rng, DEPTH - 2 * WALL, False, LENGTH / 2, 1, 0.0))
    m.merge(_coursed_wall(rng, DEPTH - 2 * WALL, False, -LENGTH / 2, -1, 0.0))
    # Capstones laid flat round the rim, their tops flush with the grass so the ledge is one level.
    top = HEIGHT - 0.12
    x = -LENGTH / 2
    while x < LENGTH / 2 - 0.05:
        w = min(rng.uniform(0.4, 0.7), LENGTH / 2 - x)
        for z in (DEPTH / 2 - WALL / 2, -DEPTH / 2 + WALL / 2):
            c = P.shade(P.STONE, rng.uniform(0.85, 1.08))
            m.merge(M.bevel_box(w - 0.03, 0.12, WALL + 0.06, 0.03, c, (x + w / 2, top + 0.06, z)))
        x += w
    # The earth bed inside the rim and its turf.
    inner_x, inner_z = LENGTH - 2 * WALL, DEPTH - 2 * WALL
    m.merge(M.box(inner_x + 0.02, HEIGHT - 0.1, inner_z + 0.02, P.WOOD_DARK, (0, (HEIGHT - 0.1) / 2, 0)))
    turf = M.box(inner_x, 0.1, inner_z, P.GRASS, (0, HEIGHT - 0.05, 0))
    turf.paint_by(lambda cen, n, old: P.GRASS_LIGHT if n[1] > 0.5 else P.EARTH_LIGHT)
    m.merge(turf)
    for side in (-1, 1):  # short capstones along the ends
        for z in (-0.47, 0.47):
            c = P.shade(P.STONE, rng.uniform(0.85, 1.05))
            m.merge(M.bevel_box(WALL + 0.06, 0.12, 0.94, 0.03, c, (side * (LENGTH / 2 - WALL / 2), top + 0.06, z)))
    # Grass run wild on top, a weed in a joint of the face, and two fallen stones at its foot.
    for k, (tx, tz) in enumerate([(-1.3, 0.3), (0.4, -0.4), (1.5, 0.35), (-0.3, 0.5)]):
        m.merge(flora.grass_tuft(300 + k, blades=8, height=0.3, flowers=2 if k % 2 else 0).translate(tx, HEIGHT, tz))
    m.merge(flora.grass_tuft(310, blades=6, height=0.22).translate(1.2, HEIGHT * 0.45, DEPTH / 2 + 0.02))
    for k, (rx, rz, size) in enumerate([(-1.9, DEPTH / 2 + 0.55, 0.35), (2.1, DEPTH / 2 + 0.4, 0.25)]):
        m.merge(flora.rock(320 + k, size=size, flat=0.7, colour=P.shade(P.STONE, 0.85)).translate(rx, 0.28, rz))
    return Model("StoneTerrace", [Node("StoneTerrace", m)],
                 extras={"kind": "wall", "length": LENGTH, "depth": DEPTH, "height": HEIGHT})
