"""Meshes of flat-shaded facets with a colour per face, and the shapes the models are built from.

A mesh is a list of corner positions and a list of faces (corner indices, colour). Corners are shared while
modelling so that noise and bending keep a surface closed; the glTF writer splits them per facet for flat shading.
Every vertex may carry skin weights: a list of (bone name, weight).
Faces wind counter-clockwise seen from outside, as glTF expects.
"""
import math
import random

from . import noise
from . import vmath as vm


class Mesh:
    def __init__(self):
        self.v = []  # positions
        self.f = []  # (i, j, k, colour)
        self.w = []  # per-vertex skin weights: list of (bone, weight), or None

    # Building -----------------------------------------------------------------------------------------------------

    def vertex(self, p):
        self.v.append((float(p[0]), float(p[1]), float(p[2])))
        self.w.append(None)
        return len(self.v) - 1

    def face(self, idx, colour, outward_from=None):
        """Adds a convex polygon as a fan; flips it if given a point it should face away from."""
        idx = [i for n, i in enumerate(idx) if i != idx[n - 1]]
        if len(idx) < 3:
            return
        if outward_from is not None:
            n = self._poly_normal(idx)
            c = vm.mul(_sum([self.v[i] for i in idx]), 1.0 / len(idx))
            if vm.dot(n, vm.sub(c, outward_from)) < 0:
                idx = idx[::-1]
        for k in range(1, len(idx) - 1):
            a, b, c = idx[0], idx[k], idx[k + 1]
            if vm.length(vm.cross(vm.sub(self.v[b], self.v[a]), vm.sub(self.v[c], self.v[a]))) > 1e-12:
                self.f.append((a, b, c, tuple(colour)))

    def _poly_normal(self, idx):
        n = (0.0, 0.0, 0.0)
        for k in range(1, len(idx) - 1):
            a, b, c = (self.v[i] for i in (idx[0], idx[k], idx[k + 1]))
            n = vm.add(n, vm.cross(vm.sub(b, a), vm.sub(c, a)))
        return vm.norm(n)

    def merge(self, *others):
        for o in others:
            base = len(self.v)
            self.v += o.v
            self.w += o.w
            self.f += [(a + base, b + base, c + base, col) for a, b, c, col in o.f]
        return self

    def copy(self):
        m = Mesh()
        m.v, m.f, m.w = list(self.v), list(self.f), list(self.w)
        return m

    # Transforms ---------------------------------------------------------------------------------------------------

    def map(self, fn):
        self.v = [tuple(fn(p)) for p in self.v]
        return self

    def translate(self, x=0.0, y=0.0, z=0.0):
        return self.map(lambda p: (p[0] + x, p[1] + y, p[2] + z))

    def scale(self, x=1.0, y=None, z=None):
        y = x if y is None else y
        z = x if z is None else z
        m = self.map(lambda p: (p[0] * x, p[1] * y, p[2] * z))
        if x * y * z < 0:
            m.f = [(a, c, b, col) for a, b, c, col in m.f]
        return m

    def rotate(self, axis, degrees, about=(0, 0, 0)):
        q = vm.qaxis(axis, degrees)
        return self.map(lambda p: vm.add(vm.qrot(q, vm.sub(p, about)), about))

    def rotate_q(self, q):
        return self.map(lambda p: vm.qrot(q, p))

    def mirrored(self, axis=0):
        """A mirror image across the plane through the origin normal to `axis` (0 x, 1 y, 2 z)."""
        m = self.copy()
        s = [1.0, 1.0, 1.0]
        s[axis] = -1.0
        m.scale(*s)
        m.w = [None if w is None else [(mirror_name(b), x) for b, x in w] for w in m.w]
        return m

    def symmetric(self, axis=0):
        """This mesh joined with its own mirror image."""
        return self.merge(self.mirrored(axis))

    def bend(self, fn):
        """Moves each corner by fn(position) -> offset; for tapering, sagging and leaning."""
        return self.map(lambda p: vm.add(p, fn(p)))

    def displace(self, amount, frequency=1.0, seed=0, centre=None):
        """Pushes corners in and out along their direction from `centre` (default: the bounds' centre) by noise."""
        if centre is None:
            lo, hi = self.bounds()
            centre = vm.lerp(lo, hi, 0.5)

        def push(p):
            d = vm.norm(vm.sub(p, centre))
            n = noise.fbm(p[0] * frequency, p[1] * frequency, p[2] * frequency, seed)
            return vm.add(p, vm.mul(d, n * amount))
        return self.map(push)

    def jitter(self, amount, seed=0):
        """Random per-corner offsets, for hand-cut irregularity."""
        rng = random.Random(seed)
        return self.map(lambda p: (p[0] + rng.uniform(-amount, amount), p[1] + rng.uniform(-amount, amount),
                                   p[2] + rng.uniform(-amount, amount)))

    # Colour and skin ----------------------------------------------------------------------------------------------

    def paint(self, colour):
        self.f = [(a, b, c, tuple(colour)) for a, b, c, _ in self.f]
        return self

    def paint_by(self, fn):
        """Colour per face from fn(centroid, normal, old colour)."""
        out = []
        for a, b, c, col in self.f:
            pa, pb, pc = self.v[a], self.v[b], self.v[c]
            cen = vm.mul(vm.add(vm.add(pa, pb), pc), 1.0 / 3.0)
            out.append((a, b, c, tuple(fn(cen, vm.face_normal(pa, pb, pc), col))))
        self.f = out
        return self

    def vary(self, amount, seed=0):
        """Shades each facet a little lighter or darker so flat colours read as carved."""
        rng = random.Random(seed)
        out = []
        for a, b, c, col in self.f:
            k = 1.0 + rng.uniform(-amount, amount)
            out.append((a, b, c, tuple(min(1.0, max(0.0, x * k)) for x in col)))
        self.f = out
        return self

    def bind(self, bone):
        """Every corner follows one bone."""
        self.w = [[(bone, 1.0)] for _ in self.v]
        return self

    def bind_by(self, fn):
        """Weights per corner from fn(position) -> list of (bone, weight)."""
        self.w = [fn(p) for p in self.v]
        return self

    # Queries ------------------------------------------------------------------------------------------------------

    def bounds(self):
        xs, ys, zs = zip(*self.v)
        return (min(xs), min(ys), min(zs)), (max(xs), max(ys), max(zs))

    @property
    def triangles(self):
        return len(self.f)


def mirror_name(bone):
    if bone.endswith("_l"):
        return bone[:-2] + "_r"
    if bone.endswith("_r"):
        return bone[:-2] + "_l"
    return bone


def _sum(points):
    out = (0.0, 0.0, 0.0)
    for p in points:
        out = vm.add(out, p)
    return out


# Shapes ---------------------------------------------------------------------------------------------------------

def box(sx, sy, sz, colour, centre=(0, 0, 0)):
    return bevel_box(sx, sy, sz, 0.0, colour, centre)


def bevel_box(sx, sy, sz, bevel, colour, centre=(0, 0, 0)):
    """A box with its edges cut at 45 degrees by `bevel` metres (0 gives a plain box)."""
    m = Mesh()
    h = (sx / 2.0, sy / 2.0, sz / 2.0)
    b = min(bevel, min(h) * 0.95)
    idx = {}
    for sgn in [(x, y, z) for x in (-1, 1) for y in (-1, 1) for z in (-1, 1)]:
        for axis in range(3):
            p = [sgn[i] * (h[i] if i == axis else h[i] - b) for i in range(3)]
            idx[(sgn, axis)] = m.vertex(vm.add(p, centre))
    o = tuple(centre)
    corners = list(idx)
    for axis in range(3):
        for s in (-1, 1):
            ring = [k for k in corners if k[1] == axis and k[0][axis] == s]
            _convex_face(m, [idx[k] for k in ring], colour, o)
    if b > 0:
        for a1 in range(3):
            for a2 in range(a1 + 1, 3):
                for s1 in (-1, 1):
                    for s2 in (-1, 1):
                        ks = [k for k in corners if k[0][a1] == s1 and k[0][a2] == s2 and k[1] in (a1, a2)]
                        _convex_face(m, [idx[k] for k in ks], colour, o)
        for sgn in set(k[0] for k in corners):
            m.face([idx[(sgn, a)] for a in range(3)], colour, outward_from=o)
    return m


def _convex_face(m, idx, colour, centre):
    """Orders loose coplanar corners of a convex face around their centroid, facing away from `centre`."""
    pts = [m.v[i] for i in idx]
    c = vm.mul(_sum(pts), 1.0 / len(pts))
    n = vm.norm(vm.sub(c, centre))
    u = vm.norm(vm.sub(pts[0], c))
    w = vm.cross(n, u)
    order = sorted(range(len(idx)), key=lambda k: math.atan2(vm.dot(vm.sub(pts[k], c), w),
                                                            vm.dot(vm.sub(pts[k], c), u)))
    m.face([idx[k] for k in order], colour, outward_from=centre)


def lathe(profile, sides, colour, cap_bottom=True, cap_top=True, phase=0.0):
    """Turns a profile of (radius, height) points, bottom to top, around the y axis."""
    m = Mesh()
    rings = []
    for r, y in profile:
        if r <= 1e-9:
            i = m.vertex((0.0, y, 0.0))
            rings.append([i] * sides)
        else:
            rings.append([m.vertex((r * math.cos(phase + 2 * math.pi * k / sides), y,
                                    r * math.sin(phase + 2 * math.pi * k / sides))) for k in range(sides)])
    for i in range(len(rings) - 1):
        a, b = rings[i], rings[i + 1]
        for k in range(sides):
            k1 = (k + 1) % sides
            # corners ordered so the facet faces away from the axis (see the module note on winding)
            m.face([a[k], b[k], b[k1], a[k1]], colour)
    if cap_bottom and profile[0][0] > 1e-9:
        m.face(rings[0], colour)
    if cap_top and profile[-1][0] > 1e-9:
        m.face(rings[-1][::-1], colour)
    return m


def loft(rings, colour, cap_start=True, cap_end=True):
    """Joins rings of equal corner count in order; facets face away from the rings' centres."""
    m = Mesh()
    ids = [[m.vertex(p) for p in ring] for ring in rings]
    cens = [vm.mul(_sum(r), 1.0 / len(r)) for r in rings]
    n = len(rings[0])
    for i in range(len(rings) - 1):
        c = vm.lerp(cens[i], cens[i + 1], 0.5)
        for k in range(n):
            k1 = (k + 1) % n
            m.face([ids[i][k], ids[i + 1][k], ids[i + 1][k1], ids[i][k1]], colour, outward_from=c)
    if cap_start:
        m.face(ids[0], colour, outward_from=cens[1])
    if cap_end:
        m.face(ids[-1], colour, outward_from=cens[-2])
    return m


def ring(centre, radius_x, radius_z, sides, axis_up=(0, 1, 0), phase=0.0):
    """Corners of an ellipse around `centre`, perpendicular to `axis_up`."""
    up = vm.norm(axis_up)
    ref = (1, 0, 0) if abs(up[0]) < 0.9 else (0, 0, 1)
    u = vm.norm(vm.cross(ref, up))
    u = vm.norm(vm.cross(up, u))
    w = vm.cross(up, u)
    return [vm.add(centre, vm.add(vm.mul(u, radius_x * math.cos(phase + 2 * math.pi * k / sides)),
                                  vm.mul(w, radius_z * math.sin(phase + 2 * math.pi * k / sides))))
            for k in range(sides)]


def tube(points, radii, sides, colour, caps=True, squash=1.0):
    """A limb or branch: rings of the given radii along a path of points."""
    rings = []
    for i, p in enumerate(points):
        a = points[max(0, i - 1)]
        b = points[min(len(points) - 1, i + 1)]
        d = vm.sub(b, a)
        r = radii[i] if isinstance(radii, (list, tuple)) else radii
        rings.append(ring(p, r, r * squash, sides, d))
    return loft(rings, colour, caps, caps)


def cylinder(radius, height, sides, colour, top_radius=None):
    tr = radius if top_radius is None else top_radius
    return lathe([(radius, 0.0), (tr, height)], sides, colour)


def extrude(polygon, depth, colour, side_colour=None):
    """A flat outline (x, y corners, counter-clockwise) thickened along z, centred on z = 0."""
    m = Mesh()
    front = [m.vertex((x, y, depth / 2.0)) for x, y in polygon]
    back = [m.vertex((x, y, -depth / 2.0)) for x, y in polygon]
    n = len(polygon)
    for a, b, c in _ear_clip(polygon):
        m.f.append((front[a], front[b], front[c], tuple(colour)))
        m.f.append((back[a], back[c], back[b], tuple(colour)))
    sc = tuple(side_colour or colour)
    for k in range(n):
        k1 = (k + 1) % n
        m.face([front[k], back[k], back[k1], front[k1]], sc)
    return m


def _ear_clip(poly):
    idx = list(range(len(poly)))
    tris = []

    def area2(a, b, c):
        return (poly[b][0] - poly[a][0]) * (poly[c][1] - poly[a][1]) - \
               (poly[c][0] - poly[a][0]) * (poly[b][1] - poly[a][1])

    def inside(p, a, b, c):
        return area2(a, b, p) >= 0 and area2(b, c, p) >= 0 and area2(c, a, p) >= 0

    guard = 0
    while len(idx) > 3 and guard < 10000:
        guard += 1
        for k in range(len(idx)):
            a, b, c = idx[k - 1], idx[k], idx[(k + 1) % len(idx)]
            if area2(a, b, c) <= 0:
                continue
            if any(inside(p, a, b, c) for p in idx if p not in (a, b, c)):
                continue
            tris.append((a, b, c))
            idx.pop(k)
            break
        else:
            break
    if len(idx) == 3:
        tris.append(tuple(idx))
    return tris


def icosphere(radius, colour, subdivisions=1):
    t = (1.0 + math.sqrt(5.0)) / 2.0
    pts = [(-1, t, 0), (1, t, 0), (-1, -t, 0), (1, -t, 0), (0, -1, t), (0, 1, t), (0, -1, -t), (0, 1, -t),
           (t, 0, -1), (t, 0, 1), (-t, 0, -1), (-t, 0, 1)]
    faces = [(0, 11, 5), (0, 5, 1), (0, 1, 7), (0, 7, 10), (0, 10, 11), (1, 5, 9), (5, 11, 4), (11, 10, 2),
             (10, 7, 6), (7, 1, 8), (3, 9, 4), (3, 4, 2), (3, 2, 6), (3, 6, 8), (3, 8, 9), (4, 9, 5), (2, 4, 11),
             (6, 2, 10), (8, 6, 7), (9, 8, 1)]
    pts = [vm.norm(p) for p in pts]
    for _ in range(subdivisions):
        cache = {}

        def mid(a, b):
            key = (min(a, b), max(a, b))
            if key not in cache:
                pts.append(vm.norm(vm.lerp(pts[a], pts[b], 0.5)))
                cache[key] = len(pts) - 1
            return cache[key]
        nf = []
        for a, b, c in faces:
            ab, bc, ca = mid(a, b), mid(b, c), mid(c, a)
            nf += [(a, ab, ca), (b, bc, ab), (c, ca, bc), (ab, bc, ca)]
        faces = nf
    m = Mesh()
    for p in pts:
        m.vertex(vm.mul(p, radius))
    for a, b, c in faces:
        m.face([a, b, c], colour, outward_from=(0, 0, 0))
    return m


def merge(*meshes):
    out = Mesh()
    return out.merge(*meshes)
