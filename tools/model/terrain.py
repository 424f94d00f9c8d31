"""Ground for a play map: rolling land with colour patches and worn paths, closed on every side by cliffs topped
with forest, so the edge of the world is never in view; and the height field the game samples.

Heights are worked out in the game's own frame (x right, z forward, metres). The mesh is built in the modelling
frame (game x negated), which the glTF writer and the game's loader between them bring back to the game's frame,
so the height field and the drawn ground agree in game coordinates.

The ground is split into square tiles (nodes "Ground_<i>_<j>") so a renderer can cull what is off screen; the
rim's trees are merged into the tiles they stand on. Each grid cell is two triangles split along the diagonal
from its (x0, z0) corner to its (x1, z1) corner; `HeightField.sample` interpolates over the same triangles, so a
sample lies exactly on the drawn surface.
"""
import json
import math
import random

from . import mesh as M
from . import noise
from . import palette as P
from . import vmath as vm

TILE_CELLS = 16  # cells per tile side


class Landscape:
    """What a map's ground looks like. `half` is half the side of the walkable square (m); `rim` the width of the
    closed border beyond it; `paths` polylines of game (x, z) points; `biome` picks colours and features."""

    def __init__(self, name, seed, half=48.0, rim=18.0, cell=2.0, hills=1.6, paths=(), biome="meadow",
                 cliff=11.0, lake=None, logs=4, pebbles=60, flat=()):
        self.name, self.seed, self.half, self.rim, self.cell = name, seed, half, rim, cell
        self.hills, self.paths, self.biome, self.cliff = hills, [list(p) for p in paths], biome, cliff
        self.lake = lake  # (x, z, radius, depth) of a pond, water level at 0
        self.logs, self.pebbles = logs, pebbles
        self.flat = list(flat)  # (x, z, radius): levelled ground for camps and buildings


BIOMES = {
    "meadow": {"ground": (P.GRASS_LIGHT, P.GRASS, P.mix(P.GRASS_LIGHT, P.EARTH_LIGHT, 0.35)), "path": P.EARTH_LIGHT,
               "cliff": (P.STONE, P.shade(P.STONE, 0.8)), "rim_trees": (P.GRASS_DARK, P.GRASS)},
    "forest": {"ground": (P.GRASS, P.GRASS_DARK, P.mix(P.GRASS, P.WOOD, 0.3)), "path": P.WOOD,
               "cliff": (P.shade(P.STONE, 0.9), P.shade(P.STONE, 0.72)), "rim_trees": (P.GRASS_DARK, P.GRASS_DARK)},
    "quarry": {"ground": (P.mix(P.STONE, P.EARTH_LIGHT, 0.4), P.mix(P.GRASS, P.STONE, 0.5), P.STONE),
               "path": P.EARTH_LIGHT, "cliff": (P.STONE, P.shade(P.STONE, 0.75)), "rim_trees": (P.GRASS_DARK, P.GRASS)},
    "snow": {"ground": (P.SNOW, P.shade(P.mix(P.SNOW, P.WATER, 0.12), 0.95), P.mix(P.SNOW, P.STONE, 0.4)), "path": P.mix(P.SNOW, P.STONE, 0.55),
             "cliff": (P.mix(P.STONE, P.SNOW, 0.2), P.shade(P.STONE, 0.8)), "rim_trees": (P.GRASS_DARK, P.SNOW)},
    "shore": {"ground": (P.GRASS_LIGHT, P.GRASS, P.mix(P.EARTH_LIGHT, P.SNOW, 0.3)), "path": P.EARTH_LIGHT,
              "cliff": (P.STONE, P.shade(P.STONE, 0.8)), "rim_trees": (P.GRASS_DARK, P.GRASS)},
    "ruin": {"ground": (P.mix(P.GRASS, P.EARTH_LIGHT, 0.3), P.GRASS_DARK, P.mix(P.STONE, P.GRASS, 0.4)),
             "path": P.WOOD, "cliff": (P.STONE, P.shade(P.STONE, 0.7)), "rim_trees": (P.GRASS_DARK, P.GRASS_DARK)},
}


def _seg_distance(x, z, a, b):
    ax, az = a
    bx, bz = b
    dx, dz = bx - ax, bz - az
    t = max(0.0, min(1.0, ((x - ax) * dx + (z - az) * dz) / max(1e-9, dx * dx + dz * dz)))
    return math.hypot(x - ax - dx * t, z - az - dz * t)


def path_distance(land, x, z):
    best = 1e9
    for path in land.paths:
        for a, b in zip(path, path[1:]):
            best = min(best, _seg_distance(x, z, a, b))
    return best


def _smooth(t):
    t = max(0.0, min(1.0, t))
    return t * t * (3 - 2 * t)


def height(land, x, z):
    """Ground height (m) at a game-space point, before the grid: hills, paths, flats, pond, rim cliffs."""
    s = land.seed
    h = land.hills * noise.fbm(x / 22.0, 0.0, z / 22.0, s, 3) + 0.35 * noise.fbm(x / 6.0, 1.7, z / 6.0, s + 5, 2)
    for fx, fz, fr in land.flat:
        k = _smooth((math.hypot(x - fx, z - fz) - fr) / 6.0)
        h = h * k + land.hills * noise.fbm(fx / 22.0, 0.0, fz / 22.0, s, 3) * (1 - k)
    d = path_distance(land, x, z)
    h -= 0.12 * (1 - _smooth(d / 1.6))
    if land.lake:
        lx, lz, lr, depth = land.lake
        # the land keeps above the water away from the lake, and shelves down into it near the shore
        k = 1 - _smooth((math.hypot(x - lx, z - lz) - lr * 0.6) / (lr * 0.6))
        h = max(h, 0.25) * (1 - k) - depth * k + 0.3 * (1 - k) * k
    # the rim: beyond the walkable square the ground climbs into a broken cliff
    edge = max(abs(x), abs(z)) - land.half
    if edge > -4.0:
        t = _smooth((edge + 4.0) / 9.0)
        ragged = 0.5 + 0.5 * noise.fbm(x / 9.0, 3.3, z / 9.0, s + 11, 3)
        h += t * land.cliff * (0.65 + 0.6 * ragged) + t * 2.0 * noise.fbm(x / 3.0, 7.1, z / 3.0, s + 13, 2)
    return h


class HeightField:
    """Heights on the grid's corners in game coordinates, row by row along +z, each row along +x."""

    def __init__(self, origin, cell, columns, rows, heights):
        self.origin, self.cell, self.columns, self.rows, self.heights = origin, cell, columns, rows, heights

    def at(self, i, j):
        return self.heights[j * self.columns + i]

    def sample(self, x, z):
        """Height of the drawn surface at game (x, z); points off the grid take the nearest edge."""
        fx = (x - self.origin[0]) / self.cell
        fz = (z - self.origin[1]) / self.cell
        i = min(max(int(math.floor(fx)), 0), self.columns - 2)
        j = min(max(int(math.floor(fz)), 0), self.rows - 2)
        u = min(max(fx - i, 0.0), 1.0)
        v = min(max(fz - j, 0.0), 1.0)
        h00, h10, h01, h11 = self.at(i, j), self.at(i + 1, j), self.at(i, j + 1), self.at(i + 1, j + 1)
        if u >= v:  # the triangle (0,0) (1,0) (1,1)
            return h00 + (h10 - h00) * u + (h11 - h10) * v
        return h00 + (h11 - h01) * u + (h01 - h00) * v

    def to_json(self):
        return {"origin": list(self.origin), "cell": self.cell, "columns": self.columns, "rows": self.rows,
                "order": "rows along +z, each row along +x; game coordinates",
                "split": "each cell is cut from its (x0, z0) corner to its (x1, z1) corner",
                "heights": [round(h, 4) for h in self.heights]}

    @staticmethod
    def from_json(data):
        return HeightField(tuple(data["origin"]), data["cell"], data["columns"], data["rows"], data["heights"])


def to_gltf(p):
    """A game-space point in the file's frame (x flips; the loader's x mirror takes it back unchanged)."""
    return (-p[0], p[1], p[2])


def _placed(mesh, x, y, z):
    """A piece modelled round its own origin, set down at game (x, y, z) in the file's frame. The x flip is a mirror,
    so the faces are turned over with it: otherwise the piece is drawn inside out, only its far faces showing."""
    mesh.map(lambda p: to_gltf((p[0] + x, p[1] + y, p[2] + z)))
    mesh.f = [(a, c, b, col) for a, b, c, col in mesh.f]
    return mesh


def build(land):
    """(list of tile nodes' (name, mesh) pairs, water mesh or None, HeightField, metadata)."""
    extent = land.half + land.rim
    n = int(round(2 * extent / land.cell))
    origin = (-extent, -extent)
    heights = [height(land, origin[0] + i * land.cell, origin[1] + j * land.cell)
               for j in range(n + 1) for i in range(n + 1)]
    field = HeightField(origin, land.cell, n + 1, n + 1, heights)
    biome = BIOMES[land.biome]
    rng = random.Random(land.seed)
    tiles = {}

    def tile_of(x, z):
        return (min(int((x - origin[0]) / (land.cell * TILE_CELLS)), (n - 1) // TILE_CELLS),
                min(int((z - origin[1]) / (land.cell * TILE_CELLS)), (n - 1) // TILE_CELLS))

    def tile(key):
        if key not in tiles:
            tiles[key] = M.Mesh()
        return tiles[key]

    for j in range(n):
        for i in range(n):
            x0, z0 = origin[0] + i * land.cell, origin[1] + j * land.cell
            x1, z1 = x0 + land.cell, z0 + land.cell
            c = [(x0, field.at(i, j), z0), (x1, field.at(i + 1, j), z0), (x0, field.at(i, j + 1), z1),
                 (x1, field.at(i + 1, j + 1), z1)]
            _add_cell(tile(tile_of(x0 + 0.1, z0 + 0.1)), c, land, biome)
    _rim_forest(land, field, biome, rng, tile, tile_of)
    _scatter(land, field, rng, tile, tile_of)
    water = None
    if land.lake:
        lx, lz, lr, _ = land.lake
        water = M.lathe([(0.0, 0.0), (lr * 1.25, 0.0)], 12, P.WATER, cap_bottom=False, cap_top=False)
        water.map(lambda p: to_gltf((p[0] + lx, -0.05, p[2] + lz)))
        _face_up(water)
    nodes = [(f"Ground_{i}_{j}", m) for (i, j), m in sorted(tiles.items())]
    meta = {"kind": "terrain", "walkableHalfSize": land.half, "extent": extent, "cell": land.cell,
            "biome": land.biome, "tiles": [name for name, _ in nodes], "water": "Water" if water else None,
            "waterLevel": 0.0 if water else None, "heightField": land.name + ".height.json"}
    return nodes, water, field, meta


def _add_cell(m, c, land, biome, colour=None):
    """Adds one ground cell to m as two triangles. c holds its corners (x0, z0), (x1, z0), (x0, z1), (x1, z1) in game
    space; colour(land, biome, corners, cx, cz) gives a triangle's colour from its corners and their centre (the
    ground's own colour unless another is given)."""
    colour = colour or _ground_colour
    ids = [m.vertex(to_gltf(p)) for p in c]
    # game-space triangles (0,0)(1,1)(1,0) and (0,0)(0,1)(1,1), wound for glTF after the x flip
    for tri in ((0, 1, 3), (0, 3, 2)):
        pts = [c[k] for k in tri]
        cx, cz = sum(p[0] for p in pts) / 3, sum(p[2] for p in pts) / 3
        col = colour(land, biome, pts, cx, cz)
        a, b, d = (ids[k] for k in tri)
        m.f.append((a, d, b, col) if _up_after_flip(m, a, b, d) else (a, b, d, col))


def _up_after_flip(m, a, b, c):
    """True when the triangle a b c faces down in glTF space, so it must be turned over."""
    return vm.face_normal(m.v[a], m.v[b], m.v[c])[1] < 0


def _face_up(m):
    m.f = [(a, c, b, col) if vm.face_normal(m.v[a], m.v[b], m.v[c])[1] < 0 else (a, b, c, col)
           for a, b, c, col in m.f]


def _ground_colour(land, biome, pts, cx, cz):
    n = vm.face_normal(pts[0], pts[2], pts[1])  # game space is left-handed: this order faces up
    steep = 1.0 - abs(n[1])
    lo, hi = biome["cliff"]
    if steep > 0.35:
        return lo if noise.value3(cx / 3, 0, cz / 3, land.seed + 2) > 0.45 else hi
    if path_distance(land, cx, cz) < 1.3:
        return P.shade(biome["path"], 0.95 + 0.1 * noise.value3(cx, 0, cz, land.seed))
    if land.lake:
        lx, lz, lr, _ = land.lake
        d = math.hypot(cx - lx, cz - lz)
        if d < lr * 1.0:  # a sandy margin, darker where the water has wet it
            return P.mix(P.EARTH_LIGHT, P.SNOW, 0.25) if d > lr * 0.8 else P.shade(P.EARTH_LIGHT, 0.75)
    g = biome["ground"]
    patch = noise.fbm(cx / 14.0, 0.5, cz / 14.0, land.seed + 3, 2) + 0.25 * noise.fbm(cx / 3, 0, cz / 3, land.seed + 4, 1)
    col = g[0] if patch > 0.15 else g[1] if patch > -0.3 else g[2]
    return P.shade(col, 0.96 + 0.08 * noise.value3(cx * 1.3, 0, cz * 1.3, land.seed + 9))


def _rim_forest(land, field, biome, rng, tile, tile_of):
    """Dark conifers packed along the top of the cliffs, hiding the world's edge against the fog."""
    extent = land.half + land.rim
    dark, light = biome["rim_trees"]
    spacing = 5.0
    k = -extent
    spots = []
    while k < extent:
        for side in range(4):
            for depth in (land.half + 7.5, land.half + 12.5):
                d = depth + rng.uniform(-1.5, 1.5)
                t = k + rng.uniform(-1.5, 1.5)
                spots.append([(t, d), (t, -d), (d, t), (-d, t)][side])
        k += spacing
    for x, z in spots:
        if max(abs(x), abs(z)) > extent - 1.0:
            continue
        y = field.sample(x, z)
        hgt = rng.uniform(5.0, 8.0)
        r = hgt * 0.3
        tree = M.lathe([(r, 1.0), (r * 0.55, hgt * 0.5), (r * 0.7, hgt * 0.5), (0.0, hgt)], 5, dark,
                       phase=rng.uniform(0, 1.2))
        if light == P.SNOW:  # snow lies on the upward facets
            tree.paint_by(lambda c, nrm, old: light if nrm[1] > 0.45 else old)
        tile(tile_of(x, z)).merge(_placed(tree, x, y - 0.3, z))


def _scatter(land, field, rng, tile, tile_of):
    """Pebbles and fallen logs, merged into the ground (they are scenery, never picked up)."""
    half = land.half - 3.0
    for k in range(land.pebbles):
        x, z = rng.uniform(-half, half), rng.uniform(-half, half)
        if land.lake and math.hypot(x - land.lake[0], z - land.lake[1]) < land.lake[2]:
            continue
        size = rng.uniform(0.15, 0.35)
        peb = M.icosphere(size, P.shade(P.STONE, rng.uniform(0.8, 1.05)), 0).scale(1.0, 0.55, rng.uniform(0.7, 1.2))
        peb.jitter(size * 0.2, seed=k).rotate((0, 1, 0), rng.uniform(0, 360))
        y = field.sample(x, z)
        tile(tile_of(x, z)).merge(_placed(peb, x, y, z))
    for k in range(land.logs):
        x, z = rng.uniform(-half, half), rng.uniform(-half, half)
        if path_distance(land, x, z) < 3.0:
            continue
        length = rng.uniform(2.5, 4.0)
        log = M.cylinder(0.22, length, 6, P.WOOD, top_radius=0.18).rotate((0, 0, 1), 90)
        log.translate(length / 2, 0.16, 0).rotate((0, 1, 0), rng.uniform(0, 360))
        log.vary(0.08, seed=k)
        y = field.sample(x, z)
        tile(tile_of(x, z)).merge(_placed(log, x, y, z))


def bed_model(land, name, edge, coarse=2):
    """The ground under a lake's water, or within `edge` metres above it, as one node in the ground's own colours:
    what a water surface shows through itself. Its cells are `coarse` ground cells across; seen through the water
    the bed needs less detail than the ground."""
    from .gltf import Model, Node
    extent = land.half + land.rim
    cell = land.cell * coarse
    n = int(round(2 * extent / cell))
    origin = (-extent, -extent)
    lx, lz, lr, _ = land.lake
    biome = BIOMES[land.biome]
    m = M.Mesh()
    for j in range(n):
        for i in range(n):
            x0, z0 = origin[0] + i * cell, origin[1] + j * cell
            if math.hypot(x0 - lx, z0 - lz) > lr * 1.5:
                continue
            x1, z1 = x0 + cell, z0 + cell
            c = [(x0, height(land, x0, z0), z0), (x1, height(land, x1, z0), z0), (x0, height(land, x0, z1), z1),
                 (x1, height(land, x1, z1), z1)]
            if min(p[1] for p in c) > edge:
                continue
            _add_cell(m, c, land, biome)
    return Model(name, [Node(name, m)])


def mirror_model(land, name, coarse=4):
    """A coarse stand-in for the whole ground, for a lake's mirror image alone: cells `coarse` ground cells across
    in the ground's colours, and along the rim a dark band as high as the forest that tops the cliffs."""
    from .gltf import Model, Node
    extent = land.half + land.rim
    cell = land.cell * coarse
    n = int(round(2 * extent / cell))
    origin = (-extent, -extent)
    biome = BIOMES[land.biome]
    forest = land.half + 6.0  # metres from the centre where the rim's trees begin
    canopy = 8.0  # metres over the cliff's top: the trees, roughly

    def top(x, z):
        return height(land, x, z) + (canopy if max(abs(x), abs(z)) > forest else 0.0)

    def colour(land, biome, pts, cx, cz):
        return biome["rim_trees"][0] if max(abs(cx), abs(cz)) > forest else _ground_colour(land, biome, pts, cx, cz)

    m = M.Mesh()
    for j in range(n):
        for i in range(n):
            x0, z0 = origin[0] + i * cell, origin[1] + j * cell
            x1, z1 = x0 + cell, z0 + cell
            c = [(x0, top(x0, z0), z0), (x1, top(x1, z0), z0), (x0, top(x0, z1), z1), (x1, top(x1, z1), z1)]
            _add_cell(m, c, land, biome, colour)
    return Model(name, [Node(name, m)])


def model(land):
    """The baked model for a map: ground tiles, optional water, the height field beside it."""
    from .gltf import Model, Node
    nodes, water, field, meta = build(land)
    children = [Node(name, mesh) for name, mesh in nodes]
    if water:
        children.append(Node("Water", water))
    return Model(land.name, [Node("Terrain", children=children)], extras=meta,
                 sidecars={".height.json": field.to_json()})


def load_height_field(path):
    with open(path) as f:
        return HeightField.from_json(json.load(f))
