"""Trees, rocks, grass and bushes from a seed, so every copy can differ in shape, turn and size.

Trees come apart for felling: `tree()` returns a stump (left standing) and a trunk whose origin is the cut, with
the crown attached, so the trunk alone can topple.
"""
import math
import random

from . import mesh as M
from . import noise
from . import palette as P
from . import vmath as vm

CUT = 0.45  # metres: height of the felling cut above the ground
SNOW_FACING = 0.42  # faces whose normal points up more than this hold snow


def _bark(radius_base, radius_top, height, sides, colour, seed, lean=(0.0, 0.0), flare=1.35):
    prof = [(radius_base * flare, 0.0), (radius_base, 0.25), (radius_base * 0.97, CUT)]
    n = 4
    for k in range(1, n + 1):
        y = CUT + (height - CUT) * k / n
        prof.append((radius_base + (radius_top - radius_base) * k / n, y))
    m = M.lathe(prof, sides, colour, phase=seed * 0.7)
    # gnarl the bark sideways only, so the cut ring stays level
    m.bend(lambda p: vm.mul(vm.norm((p[0], 0.0, p[2])),
                            radius_base * 0.25 * noise.fbm(p[0] * 3, p[1] * 3, p[2] * 3, seed)))
    m.bend(lambda p: (lean[0] * (p[1] / height) ** 2, 0.0, lean[1] * (p[1] / height) ** 2))
    return m


def _split(m):
    """Cuts a lathed trunk into the part below the cut ring and the part above (sharing the cut ring)."""
    below, above = M.Mesh(), M.Mesh()
    for part, keep in ((below, lambda y: y <= CUT + 1e-6), (above, lambda y: y >= CUT - 1e-6)):
        remap = {}
        for a, b, c, col in m.f:
            if all(keep(m.v[i][1]) for i in (a, b, c)):
                ids = []
                for i in (a, b, c):
                    if i not in remap:
                        remap[i] = part.vertex(m.v[i])
                    ids.append(remap[i])
                part.f.append((ids[0], ids[1], ids[2], col))
    ring = sorted({i for i, p in enumerate(m.v) if abs(p[1] - CUT) < 1e-6},
                  key=lambda i: math.atan2(m.v[i][2], m.v[i][0]))
    wood = P.shade(P.EARTH_LIGHT, 1.1)
    for part, flip in ((below, False), (above, True)):
        ids = [part.vertex(m.v[i]) for i in ring]
        centre = vm.mul(M._sum([m.v[i] for i in ring]), 1.0 / len(ring))
        c = part.vertex(centre)
        for k in range(len(ids)):
            tri = [c, ids[k], ids[(k + 1) % len(ids)]]
            part.face(tri, wood, outward_from=vm.add(centre, (0, -1 if not flip else 1, 0)))
    return below, above


def _blob(radius, colour, seed, stretch=(1.0, 1.0, 1.0), rough=0.22):
    b = M.icosphere(radius, colour, 1).scale(*stretch)
    b.displace(radius * rough, 1.6 / radius, seed=seed, centre=(0, 0, 0))
    return b


def _leaf_colours(m, seed, palette=(P.GRASS_LIGHT, P.GRASS, P.GRASS_DARK)):
    """Light on top, dark underneath, with a little noise between facets."""
    rng = random.Random(seed)

    def pick(_c, n, _old):
        t = 0.5 + 0.5 * n[1] + rng.uniform(-0.25, 0.25)
        return palette[0] if t > 0.72 else palette[1] if t > 0.35 else palette[2]
    return m.paint_by(pick)


def tree(kind, seed):
    """(stump, trunk) meshes; the trunk's coordinates are relative to the cut at (0, CUT, 0)."""
    rng = random.Random(seed)
    crown = M.Mesh()
    if kind == "oak":
        h = rng.uniform(3.6, 4.4)
        bark = _bark(0.24, 0.15, h, 7, P.WOOD, seed, lean=(rng.uniform(-0.3, 0.3), rng.uniform(-0.3, 0.3)))
        top = (0.0, h, 0.0)
        for k in range(3):  # boughs, each ending in a clump of leaves
            a = 2 * math.pi * k / 3 + rng.uniform(-0.4, 0.4)
            start = (0.0, h * rng.uniform(0.55, 0.7), 0.0)
            end = (math.cos(a) * 1.2, h + rng.uniform(-0.2, 0.4), math.sin(a) * 1.2)
            crown.merge(M.tube([start, vm.lerp(start, end, 0.5), end], [0.1, 0.08, 0.05], 5, P.WOOD, caps=False))
            crown.merge(_leaf_colours(_blob(rng.uniform(1.0, 1.25), P.GRASS, seed + k + 1,
                                            (1.0, 0.78, 1.0)).translate(*vm.add(end, (0, 0.5, 0))), seed + k))
        crown.merge(_leaf_colours(_blob(1.45, P.GRASS, seed + 9, (1.1, 0.8, 1.1)).translate(*vm.add(top, (0, 0.9, 0))),
                                  seed + 9))
    elif kind == "pine":
        h = rng.uniform(5.0, 6.2)
        bark = _bark(0.2, 0.06, h * 0.9, 6, P.WOOD_DARK, seed, flare=1.5)
        tiers = 4
        for k in range(tiers):  # stacked skirts of needles, smaller towards the top
            base = 1.3 + k * (h - 1.6) / tiers
            r = 1.5 * (1.0 - k / (tiers + 0.6)) * rng.uniform(0.9, 1.1)
            height = (h - base) * 0.55 + 0.6
            cone = M.lathe([(r * 0.25, base + 0.25), (r, base), (r * 0.7, base + height * 0.35), (0.0, base + height)],
                           7, P.GRASS_DARK, phase=rng.uniform(0, 1))
            cone.jitter(0.1, seed=seed + k)
            crown.merge(_leaf_colours(cone, seed + k, (P.GRASS, P.shade(P.GRASS_DARK, 1.12), P.GRASS_DARK)))
    else:  # birch: pale, slender, a tall loose crown
        h = rng.uniform(5.0, 6.0)
        bark = _bark(0.17, 0.08, h, 6, P.shade(P.SNOW, 0.92), seed, lean=(rng.uniform(-0.5, 0.5), 0.2), flare=1.25)
        marks = random.Random(seed + 3)
        bark.paint_by(lambda c, n, old: P.PANEL_RAISED if marks.random() < 0.18 else old)
        for k in range(4):  # loose clumps up one side and the other, so the pale trunk shows between them
            y = h * (0.5 + 0.14 * k)
            a = k * 2.3 + rng.uniform(-0.4, 0.4)
            off = 0.45 if k < 3 else 0.0
            blob = _blob(rng.uniform(0.7, 0.85) * (1.0 - 0.1 * k), P.GRASS_LIGHT, seed + 20 + k, (1.0, 1.3, 1.0))
            blob.translate(math.cos(a) * off, y, math.sin(a) * off)
            crown.merge(_leaf_colours(blob, seed + k, (P.shade(P.GRASS_LIGHT, 1.12), P.GRASS_LIGHT, P.GRASS)))
    stump, above = _split(bark)
    above.merge(crown).translate(0, -CUT, 0)
    stump.vary(0.06, seed)
    above.vary(0.05, seed + 1)
    return stump, above


def snowy_tree(kind, seed):
    """`tree()` with snow lying on every upward face of both parts, for the cold maps."""
    return tuple(part.paint_by(lambda c, n, old: P.SNOW if n[1] > SNOW_FACING else old) for part in tree(kind, seed))


def rock(seed, size=1.0, flat=0.7, colour=P.STONE, ore=None):
    """A boulder: a broken icosphere, squashed and turned; `ore` speckles some facets with that colour."""
    rng = random.Random(seed)
    m = M.icosphere(0.5, colour, 1).scale(rng.uniform(0.9, 1.3), flat * rng.uniform(0.8, 1.1), rng.uniform(0.8, 1.1))
    m.displace(0.14, 2.2, seed=seed, centre=(0, 0, 0))
    # a few planes shear the shape so it reads as split stone, not a potato
    for k in range(3):
        n = vm.norm((rng.uniform(-1, 1), rng.uniform(-0.2, 1.0), rng.uniform(-1, 1)))
        d = rng.uniform(0.25, 0.38)
        m.map(lambda p, n=n, d=d: vm.sub(p, vm.mul(n, vm.dot(p, n) - d)) if vm.dot(p, n) > d else p)
    lo, _ = m.bounds()
    m.translate(0, -lo[1] - 0.06, 0).scale(size)
    m.rotate((0, 1, 0), rng.uniform(0, 360))
    moss = random.Random(seed + 1)

    def tone(_c, n, old):
        if n[1] > 0.75 and moss.random() < 0.45:
            return P.GRASS_DARK
        if ore is not None and moss.random() < 0.3 and n[1] < 0.8:
            return ore
        return P.shade(old, 0.82 + 0.3 * max(0.0, n[1]) + moss.uniform(-0.05, 0.05))
    return m.paint_by(tone)


def grass_tuft(seed, blades=9, height=0.35, flowers=0):
    rng = random.Random(seed)
    m = M.Mesh()
    for k in range(blades):
        a = rng.uniform(0, 2 * math.pi)
        r = rng.uniform(0.0, 0.12)
        base = (math.cos(a) * r, 0.0, math.sin(a) * r)
        h = height * rng.uniform(0.6, 1.1)
        w = rng.uniform(0.025, 0.04)
        lean = vm.mul((math.cos(a), 0, math.sin(a)), h * rng.uniform(0.2, 0.5))
        tip = vm.add(vm.add(base, (0, h, 0)), lean)
        side = vm.mul(vm.norm((-math.sin(a), 0, math.cos(a))), w)
        colour = [P.GRASS_LIGHT, P.GRASS, P.shade(P.GRASS_LIGHT, 1.1)][k % 3]
        i0, i1, i2 = m.vertex(vm.sub(base, side)), m.vertex(vm.add(base, side)), m.vertex(tip)
        m.face([i0, i1, i2], colour)
        m.face([i0, i2, i1], P.shade(colour, 0.85))  # blades are seen from both sides
    for k in range(flowers):  # a stem each, with a five-petalled head on top
        a = rng.uniform(0, 2 * math.pi)
        p = (math.cos(a) * 0.1, height * rng.uniform(0.9, 1.2), math.sin(a) * 0.1)
        stem = M.tube([(p[0] * 0.3, 0.0, p[2] * 0.3), p], [0.008, 0.006], 3, P.GRASS_DARK, caps=False)
        head = M.lathe([(0.0, -0.01), (0.045, 0.0), (0.0, 0.012)], 5, [P.GOLD, P.TEXT, P.DANGER][k % 3],
                       phase=rng.uniform(0, 1))
        m.merge(stem, head.translate(*p))
    return m


def bush(seed, size=1.0):
    rng = random.Random(seed)
    m = M.Mesh()
    spots = []
    for k in range(3):
        a = 2 * math.pi * k / 3 + rng.uniform(-0.3, 0.3)
        r = 0.28
        c = (math.cos(a) * r, 0.45 + rng.uniform(-0.05, 0.1), math.sin(a) * r)
        rad = rng.uniform(0.38, 0.48)
        m.merge(_leaf_colours(_blob(rad, P.GRASS, seed + k, (1.0, 0.85, 1.0)).translate(*c), seed + k,
                              (P.GRASS, P.GRASS_DARK, P.shade(P.GRASS_DARK, 0.85))))
        spots.append((c, rad))
    return m.scale(size), spots
