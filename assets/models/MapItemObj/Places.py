"""The world map's places as miniatures, each on a round plinth of its own ground about six metres across, so that
a place reads at a glance from the map's camera: `place(kind)` makes any of them. Built alone, this script lays all
of them in a row, for looking at them side by side."""
import math
import random

from model import flora
from model import mesh as M
from model import palette as P
from model.gltf import Model, Node

PLINTH = 2.9  # metres: the plinth's radius
RED = P.mix(P.DANGER, P.WOOD, 0.25)
CANVAS = P.mix(P.EARTH_LIGHT, P.TEXT, 0.45)
OLIVE = P.mix(P.GRASS_DARK, P.EARTH_LIGHT, 0.3)


def plinth(top, side=P.EARTH_LIGHT, seed=1, radius=PLINTH):
    """A low round island of ground: a rough top in `top` colours over an earthy rim."""
    rng = random.Random(seed)
    tops = top if isinstance(top, (list, tuple)) and isinstance(top[0], (list, tuple)) else [top]
    m = M.lathe([(radius * 0.92, -0.35), (radius, -0.05), (radius * 0.97, 0.12), (radius * 0.6, 0.2), (0.0, 0.22)],
                14, side, cap_bottom=False, phase=0.2)
    m.jitter(0.05, seed=seed)
    m.paint_by(lambda c, n, old: tops[rng.randrange(len(tops))] if n[1] > 0.5 else old)
    return m


def pine(h, seed, snowy=False):
    rng = random.Random(seed)
    m = M.cylinder(0.07, h * 0.3, 5, P.WOOD_DARK)
    for k in range(3):
        base = h * (0.22 + 0.22 * k)
        r = h * (0.32 - 0.08 * k)
        cone = M.lathe([(r, base), (0.0, base + h * 0.42)], 6, P.shade(P.GRASS_DARK, 0.95 + 0.15 * rng.random()),
                       phase=rng.uniform(0, 1))
        m.merge(cone)
    if snowy:
        m.paint_by(lambda c, n, old: P.SNOW if n[1] > 0.4 else old)
    return m


def leafy(h, seed):
    rng = random.Random(seed)
    m = M.cylinder(0.08, h * 0.5, 5, P.WOOD)
    blob = M.icosphere(h * 0.33, P.GRASS, 1).scale(1.0, 0.85, 1.0).jitter(0.05 * h, seed=seed)
    blob.paint_by(lambda c, n, old: P.GRASS_LIGHT if n[1] > 0.3 and rng.random() < 0.6 else old)
    m.merge(blob.translate(0, h * 0.65, 0))
    return m


def rocks(count, seed, spread=2.0, size=0.5, colour=P.STONE):
    rng = random.Random(seed)
    m = M.Mesh()
    for k in range(count):
        a, d = rng.uniform(0, 6.28), rng.uniform(0.3, spread)
        r = flora.rock(seed * 10 + k, size=size * rng.uniform(0.6, 1.3), colour=P.shade(colour, rng.uniform(0.85, 1.05)))
        m.merge(r.translate(math.cos(a) * d, 0.15, math.sin(a) * d))
    return m


def tent(w, h, d, colour):
    """An A-frame tent along z."""
    m = M.extrude([(-w / 2, 0.0), (w / 2, 0.0), (0.0, h)], d, colour, P.shade(colour, 0.8))
    m.merge(M.extrude([(-w / 2 + 0.12, 0.0), (w / 2 - 0.12, 0.0), (0.0, h - 0.18)], 0.02, P.shade(colour, 0.45)).translate(
        0, 0, d / 2 + 0.01))
    return m


def fence(radius, posts, colour=P.WOOD, gap=None, height=0.45):
    m = M.Mesh()
    for k in range(posts):
        a = 2 * math.pi * k / posts
        if gap is not None and abs(math.atan2(math.sin(a - gap), math.cos(a - gap))) < 0.45:
            continue
        m.merge(M.box(0.1, height, 0.1, colour, (math.cos(a) * radius, height / 2 + 0.15, math.sin(a) * radius)))
        a2 = 2 * math.pi * (k + 1) / posts
        if gap is not None and abs(math.atan2(math.sin(a2 - gap), math.cos(a2 - gap))) < 0.45:
            continue
        mid = ((math.cos(a) + math.cos(a2)) / 2 * radius, (math.sin(a) + math.sin(a2)) / 2 * radius)
        length = 2 * radius * math.sin(math.pi / posts)
        rail = M.box(length, 0.06, 0.05, P.shade(colour, 0.85), (0, 0, 0))
        rail.rotate((0, 1, 0), -math.degrees((a + a2) / 2) + 90).translate(mid[0], 0.15 + height * 0.7, mid[1])
        m.merge(rail)
    return m


def campfire(seed=3):
    m = rocks(6, seed, spread=0.35, size=0.18)
    for k in range(3):
        m.merge(M.cylinder(0.05, 0.5, 5, P.WOOD_DARK).rotate((1, 0, 0), 70).rotate((0, 1, 0), 60 * k).translate(0, 0.2, 0))
    m.merge(M.lathe([(0.2, 0.2), (0.0, 0.75)], 5, P.mix(P.GOLD, P.DANGER, 0.35)))
    m.merge(M.lathe([(0.11, 0.25), (0.0, 0.62)], 5, P.GOLD, phase=0.5))
    return m


def camp():
    m = plinth([P.GRASS_LIGHT, P.GRASS], seed=11)
    m.merge(tent(1.5, 1.2, 1.8, OLIVE).rotate((0, 1, 0), 25).translate(-0.9, 0.2, 0.6))
    m.merge(campfire().translate(0.6, 0.05, -0.4))
    m.merge(fence(2.5, 14, gap=-math.pi / 2))
    m.merge(M.bevel_box(0.9, 0.7, 0.7, 0.05, P.WOOD, (1.2, 0.55, 1.0)))  # the storehouse crate
    m.merge(M.box(0.08, 2.2, 0.08, P.WOOD_DARK, (-1.9, 1.3, -1.2)))  # a flag pole with a teal pennant
    m.merge(M.extrude([(0.0, 0.0), (0.7, -0.2), (0.0, -0.4)], 0.03, P.ACCENT).translate(-1.86, 2.35, -1.2))
    return m


def forest(seed=21):
    rng = random.Random(seed)
    m = plinth([P.GRASS, P.GRASS_DARK], seed=seed)
    spots = [(0.0, 0.0, 2.4), (1.3, 0.6, 1.9), (-1.2, 0.9, 2.0), (0.4, -1.4, 1.7), (-1.0, -1.1, 2.1), (1.6, -0.8, 1.5),
             (-0.2, 1.8, 1.6)]
    for k, (x, z, h) in enumerate(spots):
        tree = pine(h * 1.15, seed + k) if k % 3 != 1 else leafy(h, seed + k)
        m.merge(tree.rotate((0, 1, 0), rng.uniform(0, 360)).translate(x, 0.18, z))
    m.merge(rocks(3, seed, spread=2.3, size=0.35))
    return m


def quarry(seed=31):
    m = plinth([P.mix(P.STONE, P.EARTH_LIGHT, 0.4), P.STONE], side=P.shade(P.STONE, 0.8), seed=seed)
    for k, (r, y) in enumerate([(2.2, 0.2), (1.6, 0.6), (1.0, 1.0)]):  # stepped faces of the pit's spoil heap
        tier = M.lathe([(r, y), (r * 0.86, y + 0.4), (0.0, y + 0.4)], 9, P.shade(P.STONE, 0.9 + 0.07 * k), phase=k)
        m.merge(tier.jitter(0.06, seed=seed + k).translate(-0.5, 0, 0.3))
    m.merge(rocks(5, seed, spread=2.4, size=0.45))
    cart = M.bevel_box(0.7, 0.35, 0.45, 0.04, P.WOOD, (1.5, 0.5, -1.2))
    for s in (-1, 1):
        cart.merge(M.cylinder(0.14, 0.05, 8, P.WOOD_DARK).rotate((1, 0, 0), 90).translate(1.5 + s * 0.22, 0.35, -1.45))
    m.merge(cart)
    m.merge(M.box(2.6, 0.05, 0.12, P.WOOD_DARK, (0.9, 0.24, -1.2)))  # the rail
    return m


def lakeshore(seed=41):
    m = plinth([P.GRASS_LIGHT, P.mix(P.EARTH_LIGHT, P.SNOW, 0.3)], seed=seed)
    pond = M.lathe([(1.5, 0.235), (0.0, 0.235)], 12, P.WATER, cap_bottom=False).scale(1.2, 1.0, 0.9)
    m.merge(pond.translate(0.4, 0, -0.3))
    jetty = M.box(0.5, 0.06, 1.5, P.WOOD, (0, 0, 0))
    for s in (-1, 1):
        jetty.merge(M.box(0.07, 0.35, 0.07, P.WOOD_DARK, (s * 0.2, -0.15, 0.6)))
    m.merge(jetty.rotate((0, 1, 0), 35).translate(-0.4, 0.35, -0.6))
    for k in range(6):  # reeds along the far shore
        a = 0.5 + k * 0.35
        m.merge(M.cylinder(0.03, 0.55, 4, P.GRASS_LIGHT, top_radius=0.01).translate(
            0.4 + math.cos(a) * 1.7, 0.2, -0.3 + math.sin(a) * 1.3))
    rack = M.box(0.06, 0.8, 0.06, P.WOOD_DARK, (-1.6, 0.6, 1.0)).merge(M.box(0.06, 0.8, 0.06, P.WOOD_DARK, (-0.8, 0.6, 1.4)))
    rack.merge(M.box(0.95, 0.05, 0.05, P.WOOD, (-1.2, 0.95, 1.2)).rotate((0, 1, 0), -27, about=(-1.2, 0.95, 1.2)))
    m.merge(rack)
    m.merge(leafy(1.8, seed).translate(1.6, 0.18, 1.4))
    return m


def ruins(seed=51):
    m = plinth([P.mix(P.GRASS, P.EARTH_LIGHT, 0.3), P.GRASS_DARK], seed=seed)
    wall = P.mix(P.STONE, P.EARTH_LIGHT, 0.25)
    m.merge(M.box(2.4, 1.4, 0.3, wall, (0, 0.9, 0.9)))
    m.merge(M.box(0.3, 1.0, 1.8, wall, (-1.05, 0.7, 0.1)))
    m.merge(M.box(1.0, 0.6, 0.3, wall, (0.6, 0.5, -0.8)))
    m.merge(M.extrude([(-1.2, 0.0), (1.2, 0.0), (0.3, 0.7)], 0.3, P.shade(wall, 0.9)).translate(0, 1.6, 0.9))  # gable
    wheel = M.cylinder(0.75, 0.16, 10, P.WOOD_DARK).rotate((0, 0, 1), 90)
    for k in range(5):
        wheel.merge(M.box(0.2, 1.45, 0.05, P.WOOD, (0, 0, 0)).rotate((1, 0, 0), 36 * k))
    m.merge(wheel.translate(1.4, 0.95, 0.5))
    for k in range(4):  # charred beams fallen inside
        m.merge(M.box(0.12, 0.12, 1.2, P.PANEL_RAISED, (0, 0, 0)).rotate((0, 1, 0), 40 * k + 10).translate(-0.2, 0.3, 0.0))
    m.merge(rocks(3, seed, spread=2.3, size=0.3, colour=wall))
    return m


def truck(seed=61):
    m = plinth([P.GRASS, P.mix(P.GRASS, P.EARTH_LIGHT, 0.5)], seed=seed)
    body = M.Mesh()
    body.merge(M.bevel_box(1.1, 0.75, 1.0, 0.08, P.mix(P.ACCENT, P.STONE, 0.55), (0, 0.55, 1.0)))  # cab
    body.merge(M.box(0.9, 0.3, 0.05, P.shade(P.WATER, 0.6), (0, 0.75, 1.51)))  # windscreen
    body.merge(M.bevel_box(1.2, 1.0, 1.9, 0.05, OLIVE, (0, 0.75, -0.55)))  # cargo box
    for z in (1.0, -0.9):
        for s in (-1, 1):
            body.merge(M.cylinder(0.28, 0.16, 9, P.PANEL).rotate((0, 0, 1), 90).translate(s * 0.6, 0.28, z))
    m.merge(body.rotate((0, 0, 1), 14).rotate((0, 1, 0), 30).translate(0.1, 0.0, 0.0))
    ditch = M.lathe([(1.0, 0.225), (0.0, 0.225)], 10, P.shade(P.WATER, 0.75), cap_bottom=False).scale(1.6, 1, 0.7)
    m.merge(ditch.rotate((0, 1, 0), 30).translate(0.4, 0, 0.2))
    for k in range(3):
        m.merge(M.bevel_box(0.45, 0.35, 0.4, 0.03, P.EARTH_LIGHT, (-1.5 + 0.2 * k, 0.4 + 0.35 * (k == 2), -1.2 + 0.5 * k)))
    return m


def snowfield(seed=71):
    m = plinth([P.SNOW, P.shade(P.SNOW, 0.93)], side=P.mix(P.STONE, P.SNOW, 0.3), seed=seed)
    hill = M.lathe([(2.0, 0.2), (1.2, 0.9), (0.4, 1.5), (0.0, 1.6)], 9, P.SNOW).jitter(0.08, seed=seed)
    hill.paint_by(lambda c, n, old: P.mix(P.STONE, P.SNOW, 0.35) if n[1] < 0.55 else old)
    m.merge(hill.translate(-0.5, 0, 0.4))
    for k, (x, z, h) in enumerate([(1.5, -0.6, 1.9), (1.0, 1.5, 1.6), (-1.8, -1.2, 1.7), (0.4, -1.7, 1.4)]):
        m.merge(pine(h, seed + k, snowy=True).translate(x, 0.18, z))
    m.merge(rocks(2, seed, spread=2.2, size=0.3, colour=P.mix(P.STONE, P.SNOW, 0.3)))
    return m


def station(seed=81):
    m = plinth([P.GRASS, P.GRASS_DARK], seed=seed)
    cabin = M.bevel_box(1.8, 1.1, 1.4, 0.05, P.WOOD, (0, 0.75, 0.2))
    cabin.merge(M.extrude([(-1.05, 0.0), (1.05, 0.0), (0.0, 0.75)], 1.6, RED, P.shade(RED, 0.8)).translate(0, 1.3, 0.2))
    cabin.merge(M.box(0.4, 0.7, 0.05, P.WOOD_DARK, (0.3, 0.55, 0.93)))  # door
    cabin.merge(M.box(0.4, 0.3, 0.05, P.shade(P.WATER, 0.7), (-0.5, 0.85, 0.93)))  # window
    m.merge(cabin)
    m.merge(fence(2.55, 16, colour=P.shade(P.STONE, 0.75), gap=math.pi / 2, height=0.6))
    chain = M.box(0.9, 0.05, 0.05, P.GOLD, (0, 0.55, 2.55))  # the chained gate
    m.merge(chain)
    m.merge(M.box(0.06, 2.4, 0.06, P.STONE, (-1.6, 1.35, -1.3)))
    m.merge(pine(2.2, seed).translate(1.7, 0.18, -1.3))
    return m


def lighthouse(seed=91):
    m = plinth([P.STONE, P.shade(P.STONE, 0.85)], side=P.shade(P.STONE, 0.7), seed=seed)
    rings = [(0.7, 0.2), (0.62, 0.9), (0.55, 1.6), (0.48, 2.3), (0.42, 3.0)]
    for k in range(len(rings) - 1):
        (r0, y0), (r1, y1) = rings[k], rings[k + 1]
        m.merge(M.lathe([(r0, y0), (r1, y1)], 10, P.TEXT if k % 2 == 0 else RED, cap_bottom=False, cap_top=False))
    m.merge(M.cylinder(0.6, 0.08, 10, P.PANEL_RAISED).translate(0, 3.0, 0))
    m.merge(M.cylinder(0.34, 0.45, 8, P.GOLD).translate(0, 3.08, 0))
    m.merge(M.lathe([(0.42, 3.53), (0.0, 3.9)], 8, P.PANEL_RAISED))
    m.merge(M.bevel_box(0.9, 0.6, 0.8, 0.04, P.TEXT, (1.1, 0.5, 0.6)))
    m.merge(M.extrude([(-0.5, 0.0), (0.5, 0.0), (0.0, 0.35)], 0.9, RED).translate(1.1, 0.8, 0.6))
    m.merge(rocks(5, seed, spread=2.4, size=0.45))
    return m


def quarantine(seed=101):
    m = plinth([P.mix(P.GRASS, P.EARTH_LIGHT, 0.5), P.EARTH_LIGHT], seed=seed)
    white = P.shade(P.SNOW, 0.93)
    for k, (x, z, a) in enumerate([(-0.9, 0.7, 10), (0.9, 0.8, -15), (0.0, -0.9, 80)]):
        t = tent(1.3, 1.0, 1.5, white)
        t.merge(M.box(0.3, 0.08, 0.02, P.DANGER, (0.0, 0.55, 0.76)))  # a red cross on the front
        t.merge(M.box(0.08, 0.3, 0.02, P.DANGER, (0.0, 0.55, 0.76)))
        m.merge(t.rotate((0, 1, 0), a).translate(x, 0.2, z))
    m.merge(fence(2.6, 18, colour=P.shade(P.STONE, 0.7), height=0.7))
    m.merge(M.box(0.08, 1.8, 0.08, P.STONE, (1.8, 1.05, -1.4)))
    m.merge(M.bevel_box(0.5, 0.4, 0.4, 0.03, OLIVE, (-1.6, 0.4, -1.0)))
    return m


def bonus(seed=111):
    m = plinth([P.GRASS_LIGHT, P.GRASS], seed=seed, radius=2.2)
    crate = M.bevel_box(1.0, 0.8, 0.8, 0.05, OLIVE, (0, 0.6, 0))
    crate.merge(M.box(1.02, 0.1, 0.82, P.shade(OLIVE, 0.7), (0, 0.6, 0)))
    m.merge(crate.rotate((0, 1, 0), 20))
    chute = M.lathe([(1.1, 0.0), (0.9, 0.35), (0.0, 0.55)], 8, P.TEXT, cap_bottom=False)
    chute.paint_by(lambda c, n, old: P.DANGER if n[0] > 0.4 or n[2] > 0.4 else old)
    m.merge(chute.rotate((0, 0, 1), 70).translate(-1.3, 0.45, 0.3))
    flare = M.cylinder(0.05, 1.6, 5, P.STONE).translate(1.1, 0.2, -0.6)
    flare.merge(M.icosphere(0.22, P.GOLD, 1).translate(1.1, 1.95, -0.6))
    flare.merge(M.lathe([(0.14, 2.05), (0.0, 2.7)], 6, P.mix(P.GOLD, P.DANGER, 0.4)).translate(1.1, 0, -0.6))
    m.merge(flare)
    return m


KINDS = {"camp": camp, "forest": forest, "quarry": quarry, "lakeshore": lakeshore, "ruins": ruins, "truck": truck,
         "snowfield": snowfield, "station": station, "lighthouse": lighthouse, "quarantine": quarantine,
         "bonus": bonus}


def place(kind):
    return KINDS[kind]().vary(0.04, seed=len(kind))


def model(name, kind):
    return Model(name, [Node(name, place(kind))], extras={"kind": "place", "place": kind})


def build():
    row = M.Mesh()
    for k, kind in enumerate(KINDS):
        row.merge(place(kind).translate(k * 7.0, 0, 0))
    return Model("Places", [Node("Places", row)], extras={"kind": "place"})
