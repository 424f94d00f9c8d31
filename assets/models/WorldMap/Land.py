"""The world map's land: a miniature valley 160 m by 80 m where the places stand, closed by snowy peaks in the
north, wooded hills in the west, cliffs in the east and the sea in the south. Meadows change colour in patches,
snow lies on the north-east highland, grey scree round the quarries, and worn tracks join the places along the
curves the player's token walks. Small trees stand in woods. Heights are worked out in game coordinates (x right,
z forward) and written through terrain.to_gltf, as the play maps' ground is."""
import math
import random

from model import mesh as M
from model import noise
from model import palette as P
from model import terrain
from model import vmath as vm
from model.gltf import Model, Node

HALF_X, HALF_Z = 100.0, 60.0  # metres: the land drawn; the places lie within 80 by 40
CELL = 2.0
TILE = 40.0
SEED = 999
SEA_LEVEL = -0.3

# The places (x, z in metres), their links, as the places' table has them.
PLACES = {1: (-65, -4), 9: (-52, 4), 2: (-50, -18), 3: (-33, 9), 4: (-30, -23), 5: (-14, 22), 6: (-10, -4),
          7: (-16, -33), 8: (9, 26), 10: (13, -20), 11: (28, 6), 12: (38, 28), 13: (38, -28), 14: (64, 2),
          96: (-25, 33), 97: (20, 37), 98: (-2, -36), 99: (52, -15)}
LINKS = {1: (9, 2), 9: (1, 2, 3), 2: (1, 4, 9), 3: (9, 5, 6), 4: (2, 6, 7), 5: (3, 6, 8), 6: (3, 4, 5, 8, 10),
         7: (4, 10), 8: (5, 6, 11, 12), 10: (6, 11, 13), 11: (10, 8, 12), 12: (8, 11, 14), 13: (10, 14), 14: (12, 13)}
WOODS = [(-52, 4, 9), (-50, -18, 8), (-10, -4, 7), (-80, 10, 18), (-80, -25, 16), (-40, -5, 6), (5, 8, 6),
         (-5, -22, 6), (25, -8, 6), (50, 15, 6)]
SCREE = [(-33, 9, 7), (13, -20, 7)]
LAKE = (-40, -31, 6.5)


def _smooth(t):
    t = max(0.0, min(1.0, t))
    return t * t * (3 - 2 * t)


def _curve(a, b, t):
    """The route's quadratic curve from place a to b, bowed 5 m to the side, as the token walks it."""
    (x0, z0), (x2, z2) = a, b
    dx, dz = x2 - x0, z2 - z0
    n = math.hypot(dx, dz) or 1.0
    nx, nz = dx / n, dz / n
    x1, z1 = (x0 + x2) / 2 + 5 * nz, (z0 + z2) / 2 - 5 * nx
    u = 1 - t
    return (u * u * x0 + 2 * u * t * x1 + t * t * x2, u * u * z0 + 2 * u * t * z1 + t * t * z2)


def _tracks():
    segments = []
    for a, links in LINKS.items():
        for b in links:
            if b not in LINKS or b < a:
                continue
            pts = [_curve(PLACES[a], PLACES[b], k / 16) for k in range(17)]
            segments.extend(zip(pts, pts[1:]))
    return segments


TRACKS = _tracks()


def track_distance(x, z):
    best = 1e9
    for (ax, az), (bx, bz) in TRACKS:
        if abs(x - ax) > 12 and abs(x - bx) > 12:
            continue
        dx, dz = bx - ax, bz - az
        t = max(0.0, min(1.0, ((x - ax) * dx + (z - az) * dz) / max(1e-9, dx * dx + dz * dz)))
        best = min(best, math.hypot(x - ax - dx * t, z - az - dz * t))
    return best


def near_place(x, z):
    return min(math.hypot(x - px, z - pz) for px, pz in PLACES.values())


def height(x, z):
    h = 0.45 * noise.fbm(x / 14.0, 0.0, z / 14.0, SEED, 3) + 0.15 * noise.fbm(x / 4.0, 1.0, z / 4.0, SEED + 1, 2)
    # the places stand on levelled ground
    k = _smooth((near_place(x, z) - 3.5) / 5.0)
    h *= k
    # the rim: peaks in the north, hills in the west, cliffs in the east
    north = _smooth((z - 40.0) / 14.0)
    ragged = 0.5 + 0.5 * noise.fbm(x / 9.0, 2.0, z / 9.0, SEED + 2, 3)
    h += north * (6.0 + 9.0 * ragged)
    west = _smooth((-x - 80.0) / 12.0)
    h += west * (3.0 + 5.0 * ragged)
    east = _smooth((x - 78.0) / 10.0)
    h += east * (4.0 + 6.0 * ragged)
    # the sea in the south, behind a sandy shore
    south = _smooth((-z - 38.0) / 8.0)
    h = h * (1 - south) + south * (-1.6 + 0.3 * noise.fbm(x / 8.0, 3.0, z / 8.0, SEED + 3, 2))
    lx, lz, lr = LAKE
    d = math.hypot(x - lx, z - lz)
    lake = 1 - _smooth((d - lr * 0.6) / (lr * 0.6))
    h = h * (1 - lake) - 1.2 * lake
    return h


def colour(x, z, y, steep):
    if y < SEA_LEVEL + 0.35 and (z < -34 or math.hypot(x - LAKE[0], z - LAKE[1]) < LAKE[2] * 1.3):
        return P.mix(P.EARTH_LIGHT, P.SNOW, 0.35)  # sand
    if y > 7.0 or (y > 3.5 and steep < 0.5 and z > 36):
        return P.SNOW if steep < 0.55 else P.mix(P.STONE, P.SNOW, 0.3)
    if steep > 0.45:
        return P.STONE if noise.value3(x / 3, 0, z / 3, SEED + 4) > 0.45 else P.shade(P.STONE, 0.8)
    snowy = _smooth((z - 16.0) / 6.0) * _smooth((x + 4.0) / 6.0) > 0.5
    if track_distance(x, z) < 1.0:  # the ground under a track is trodden bare; the track itself lies over it
        return P.mix(P.STONE, P.SNOW, 0.7) if snowy else P.mix(P.GRASS_LIGHT, P.EARTH_LIGHT, 0.5)
    if snowy:
        return P.SNOW if noise.value3(x / 5, 0, z / 5, SEED + 5) > 0.35 else P.shade(P.SNOW, 0.92)
    for sx, sz, sr in SCREE:
        if math.hypot(x - sx, z - sz) < sr + 2 * noise.value3(x / 4, 0, z / 4, SEED + 6):
            return P.mix(P.STONE, P.EARTH_LIGHT, 0.35)
    patch = noise.fbm(x / 16.0, 0.5, z / 16.0, SEED + 7, 2)
    c = P.GRASS_LIGHT if patch > 0.1 else P.GRASS if patch > -0.3 else P.mix(P.GRASS_LIGHT, P.EARTH_LIGHT, 0.35)
    return P.shade(c, 0.95 + 0.1 * noise.value3(x * 1.3, 0, z * 1.3, SEED + 8))


def _placed(mesh, x, y, z):
    mesh.map(lambda p: terrain.to_gltf((p[0] + x, p[1] + y, p[2] + z)))
    mesh.f = [(a, c, b, col) for a, b, c, col in mesh.f]
    return mesh


def _tree(rng, snowy):
    h = rng.uniform(1.4, 2.4)
    if rng.random() < 0.7:
        m = M.lathe([(h * 0.3, h * 0.25), (0.0, h)], 5, P.shade(P.GRASS_DARK, rng.uniform(0.9, 1.15)),
                    phase=rng.uniform(0, 1))
        m.merge(M.cylinder(0.06, h * 0.3, 4, P.WOOD_DARK))
        if snowy:
            m.paint_by(lambda c, n, old: P.SNOW if n[1] > 0.35 else old)
    else:
        m = M.icosphere(h * 0.3, P.shade(P.GRASS, rng.uniform(0.9, 1.15)), 0).translate(0, h * 0.65, 0)
        m.merge(M.cylinder(0.06, h * 0.45, 4, P.WOOD))
    return m


def _track_strips(sample, tile):
    """Each link's track as a smooth strip of trodden earth laid a hand's breadth over the ground, along the curve the
    token walks between the two places, faded into the grass at both ends."""
    for a, links in LINKS.items():
        for b in links:
            if b not in LINKS or b < a:
                continue
            n = 40
            pts = [_curve(PLACES[a], PLACES[b], k / n) for k in range(n + 1)]
            for k in range(n):
                (x0, z0), (x1, z1) = pts[k], pts[k + 1]
                if near_place(x0, z0) < 3.2 and near_place(x1, z1) < 3.2:
                    continue
                dx, dz = x1 - x0, z1 - z0
                length = math.hypot(dx, dz) or 1.0
                ox, oz = -dz / length * 0.75, dx / length * 0.75
                snowy = _smooth((z0 - 16.0) / 6.0) * _smooth((x0 + 4.0) / 6.0) > 0.5
                base = P.mix(P.STONE, P.SNOW, 0.5) if snowy else P.EARTH_LIGHT
                col = P.shade(base, 0.92 + 0.1 * noise.value3(x0, 0, z0, SEED + 12))
                corners = [(x0 - ox, z0 - oz), (x0 + ox, z0 + oz), (x1 + ox, z1 + oz), (x1 - ox, z1 - oz)]
                m = tile((x0 + x1) / 2, (z0 + z1) / 2)
                ids = [m.vertex(terrain.to_gltf((x, sample(x, z) + 0.08, z))) for x, z in corners]
                for tri in ((0, 1, 2), (0, 2, 3)):
                    i, j, l = (ids[t] for t in tri)
                    flip = vm.face_normal(m.v[i], m.v[j], m.v[l])[1] < 0
                    m.f.append((i, l, j, col) if flip else (i, j, l, col))


def build():
    nx, nz = int(2 * HALF_X / CELL), int(2 * HALF_Z / CELL)
    heights = [[height(-HALF_X + i * CELL, -HALF_Z + j * CELL) for i in range(nx + 1)] for j in range(nz + 1)]
    tiles = {}

    def tile(x, z):
        key = (min(int((x + HALF_X) / TILE), int(2 * HALF_X / TILE) - 1), min(int((z + HALF_Z) / TILE), int(2 * HALF_Z / TILE) - 1))
        if key not in tiles:
            tiles[key] = M.Mesh()
        return tiles[key]

    def sample(x, z):
        fx, fz = (x + HALF_X) / CELL, (z + HALF_Z) / CELL
        i, j = min(max(int(fx), 0), nx - 1), min(max(int(fz), 0), nz - 1)
        u, v = fx - i, fz - j
        h00, h10, h01, h11 = heights[j][i], heights[j][i + 1], heights[j + 1][i], heights[j + 1][i + 1]
        if u >= v:
            return h00 + (h10 - h00) * u + (h11 - h10) * v
        return h00 + (h11 - h01) * u + (h01 - h00) * v

    for j in range(nz):
        for i in range(nx):
            x0, z0 = -HALF_X + i * CELL, -HALF_Z + j * CELL
            x1, z1 = x0 + CELL, z0 + CELL
            c = [(x0, heights[j][i], z0), (x1, heights[j][i + 1], z0), (x0, heights[j + 1][i], z1),
                 (x1, heights[j + 1][i + 1], z1)]
            m = tile(x0 + 0.1, z0 + 0.1)
            ids = [m.vertex(terrain.to_gltf(p)) for p in c]
            for tri in ((0, 1, 3), (0, 3, 2)):
                pts = [c[k] for k in tri]
                cx, cz = sum(p[0] for p in pts) / 3, sum(p[2] for p in pts) / 3
                cy = sum(p[1] for p in pts) / 3
                n = vm.face_normal(pts[0], pts[2], pts[1])
                col = colour(cx, cz, cy, 1.0 - abs(n[1]))
                a, b, d = (ids[k] for k in tri)
                flip = vm.face_normal(m.v[a], m.v[b], m.v[d])[1] < 0
                m.f.append((a, d, b, col) if flip else (a, b, d, col))

    _track_strips(sample, tile)
    rng = random.Random(SEED)
    for wx, wz, wr in WOODS:
        for k in range(int(wr * wr * 0.5)):
            a, d = rng.uniform(0, 6.283), wr * math.sqrt(rng.random())
            x, z = wx + math.cos(a) * d, wz + math.sin(a) * d
            if abs(x) > HALF_X - 2 or abs(z) > HALF_Z - 2 or near_place(x, z) < 4.0 or track_distance(x, z) < 2.2:
                continue
            y = sample(x, z)
            if y < 0.0:
                continue
            snowy = z > 16 and x > -4
            tile(x, z).merge(_placed(_tree(rng, snowy), x, y - 0.05, z))
    # pines along the northern slopes, under the snow line
    for k in range(160):
        x, z = rng.uniform(-HALF_X + 4, HALF_X - 4), rng.uniform(38, 50)
        y = sample(x, z)
        if y > 7.0:
            continue
        tile(x, z).merge(_placed(_tree(rng, x > -4), x, y - 0.05, z))

    nodes = [Node(f"Ground_{i}_{j}", m) for (i, j), m in sorted(tiles.items())]
    sea = M.lathe([(0.0, 0.0), (1.0, 0.0)], 4, P.WATER, cap_bottom=False, cap_top=False, phase=math.pi / 4)
    sea.scale(HALF_X * 1.42, 1.0, 14.0 * 1.42).translate(0, SEA_LEVEL, -HALF_Z + 8.0)
    sea.merge(M.lathe([(0.0, 0.0), (LAKE[2] * 1.1, 0.0)], 12, P.WATER, cap_bottom=False, cap_top=False).translate(
        LAKE[0], SEA_LEVEL, LAKE[1]))
    sea.map(terrain.to_gltf)
    sea.f = [(a, c, b, col) if vm.face_normal(sea.v[a], sea.v[b], sea.v[c])[1] < 0 else (a, b, c, col)
             for a, b, c, col in sea.f]
    return Model("Land", [Node("Land", children=nodes), Node("Water", sea)],
                 extras={"kind": "terrain", "extent": [HALF_X, HALF_Z], "cell": CELL})
