#!/usr/bin/env python3
"""Draws contact sheets of baked models: a small software rasteriser, so models can be looked at anywhere.

    sheet.py MODELS_DIR OUT_DIR [NAME ...]

For every .gltf under MODELS_DIR (or those whose path contains a NAME) it writes OUT_DIR/<path>.png: the first
row is the model at rest from the front three-quarter, then the back three-quarter and the side; every further row
is one clip at evenly spaced moments, posed through the skin. It also writes OUT_DIR/all.png with every model at
rest. Flat shading with a fixed sun, a depth buffer, vertex colours and a soft ground shadow.
"""
import math
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from model import gltf  # noqa: E402
from model import vmath as vm  # noqa: E402

CELL = 220  # pixels per picture
SUPER = 2  # supersampling factor per axis
FRAMES = 5  # moments shown per clip
BACKGROUND = (0.85, 0.89, 0.87)
GROUND = (0.74, 0.78, 0.74)
SUN = vm.norm((0.45, 0.8, 0.55))


def lin_to_srgb(c):
    c = max(0.0, min(1.0, c))
    return c * 12.92 if c <= 0.0031308 else 1.055 * c ** (1 / 2.4) - 0.055


class Scene:
    """A loaded model that can be posed at any moment of a clip."""

    def __init__(self, path):
        self.doc, self.blobs = gltf.load(path)
        d = self.doc
        self.nodes = d.get("nodes", [])
        self.parent = {}
        for i, n in enumerate(self.nodes):
            for c in n.get("children", []):
                self.parent[c] = i
        self.meshes = []
        for i, n in enumerate(self.nodes):
            if "mesh" not in n:
                continue
            for p in d["meshes"][n["mesh"]]["primitives"]:
                at = p["attributes"]
                pos = gltf.read_accessor(d, self.blobs, at["POSITION"])
                col = gltf.read_accessor(d, self.blobs, at["COLOR_0"]) if "COLOR_0" in at else [(0.7, 0.7, 0.7)] * len(pos)
                idx = [x[0] for x in gltf.read_accessor(d, self.blobs, p["indices"])] if "indices" in p else \
                    list(range(len(pos)))
                skin = None
                if "skin" in n and "JOINTS_0" in at:
                    skin = (gltf.read_accessor(d, self.blobs, at["JOINTS_0"]),
                            gltf.read_accessor(d, self.blobs, at["WEIGHTS_0"]))
                self.meshes.append((i, pos, col, idx, skin, n.get("skin")))
        self.ibm = []
        for s in d.get("skins", []):
            self.ibm.append([list(m) for m in gltf.read_accessor(d, self.blobs, s["inverseBindMatrices"])])
        self.clips = []
        for a in d.get("animations", []):
            chans = []
            for c in a["channels"]:
                s = a["samplers"][c["sampler"]]
                t = [x[0] for x in gltf.read_accessor(d, self.blobs, s["input"])]
                v = gltf.read_accessor(d, self.blobs, s["output"])
                chans.append((c["target"]["node"], c["target"]["path"], t, v))
            length = max(ch[2][-1] for ch in chans) if chans else 0.0
            self.clips.append((a.get("name", "clip"), length, chans))

    def world(self, clip=None, time=0.0):
        local = []
        for n in self.nodes:
            local.append([tuple(n.get("translation", (0, 0, 0))), tuple(n.get("rotation", vm.QID)),
                          tuple(n.get("scale", (1, 1, 1)))])
        if clip is not None:
            for node, path, ts, vs in clip[2]:
                local[node][{"translation": 0, "rotation": 1, "scale": 2}[path]] = _sample(ts, vs, time, path)
        out = {}

        def get(i):
            if i not in out:
                m = vm.mat_trs(*local[i])
                out[i] = vm.mat_mul(get(self.parent[i]), m) if i in self.parent else m
            return out[i]
        for i in range(len(self.nodes)):
            get(i)
        return out

    def triangles(self, clip=None, time=0.0):
        """World-space triangles with their colours."""
        world = self.world(clip, time)
        tris = []
        for node, pos, col, idx, skin, skin_index in self.meshes:
            if skin is not None:
                joints = self.doc["skins"][skin_index]["joints"]
                mats = [vm.mat_mul(world[j], self.ibm[skin_index][k]) for k, j in enumerate(joints)]
                pts = []
                for p, js, ws in zip(pos, skin[0], skin[1]):
                    acc = (0.0, 0.0, 0.0)
                    for j, w in zip(js, ws):
                        if w > 0:
                            acc = vm.add(acc, vm.mul(vm.mat_point(mats[j], p), w))
                    pts.append(acc)
            else:
                m = world[node]
                pts = [vm.mat_point(m, p) for p in pos]
            for k in range(0, len(idx), 3):
                a, b, c = idx[k], idx[k + 1], idx[k + 2]
                tris.append((pts[a], pts[b], pts[c], col[a]))
        return tris


def _sample(ts, vs, t, path):
    if t <= ts[0]:
        return tuple(vs[0])
    if t >= ts[-1]:
        return tuple(vs[-1])
    lo, hi = 0, len(ts) - 1
    while hi - lo > 1:
        mid = (lo + hi) // 2
        if ts[mid] <= t:
            lo = mid
        else:
            hi = mid
    f = (t - ts[lo]) / (ts[hi] - ts[lo])
    if path == "rotation":
        return vm.qslerp(tuple(vs[lo]), tuple(vs[hi]), f)
    return tuple(a + (b - a) * f for a, b in zip(vs[lo], vs[hi]))


class Camera:
    """Orthographic view from a given heading and elevation, framing a box of world points."""

    def __init__(self, yaw_deg, pitch_deg, lo, hi, size):
        y, p = math.radians(yaw_deg), math.radians(pitch_deg)
        self.fwd = vm.norm((-math.sin(y) * math.cos(p), -math.sin(p), -math.cos(y) * math.cos(p)))
        self.right = vm.norm(vm.cross(self.fwd, (0, 1, 0)))
        self.up = vm.cross(self.right, self.fwd)
        self.centre = vm.lerp(lo, hi, 0.5)
        corners = [(x, yy, z) for x in (lo[0], hi[0]) for yy in (lo[1], hi[1]) for z in (lo[2], hi[2])]
        ext = max(max(abs(vm.dot(vm.sub(c, self.centre), self.right)), abs(vm.dot(vm.sub(c, self.centre), self.up)))
                  for c in corners)
        self.scale = size * 0.46 / max(ext, 1e-3)
        self.size = size

    def project(self, p):
        d = vm.sub(p, self.centre)
        return (self.size / 2 + vm.dot(d, self.right) * self.scale,
                self.size / 2 - vm.dot(d, self.up) * self.scale,
                vm.dot(d, self.fwd))


def render(tris, cam, shadow_at=None, shadow_radius=0.5):
    n = cam.size
    colour = [BACKGROUND] * (n * n)
    depth = [float("inf")] * (n * n)
    # ground: the plane y = 0 gets a lighter tone and a soft shadow blob under the model
    if shadow_at is not None:
        _ground(colour, cam, shadow_at, shadow_radius)
    for a, b, c, col in tris:
        nrm = vm.face_normal(a, b, c)
        if vm.dot(nrm, cam.fwd) >= 0:  # back face
            continue
        light = 0.5 + 0.5 * max(0.0, vm.dot(nrm, SUN)) + 0.08 * nrm[1]
        shaded = tuple(lin_to_srgb(x * light) for x in col[:3])
        _fill(colour, depth, n, cam.project(a), cam.project(b), cam.project(c), shaded)
    return colour


def _ground(colour, cam, centre, radius):
    n = cam.size
    # sample the ground plane by inverting the projection along the view ray for each pixel
    f, r, u = cam.fwd, cam.right, cam.up
    if abs(f[1]) < 1e-3:
        return
    for py in range(n):
        for px in range(n):
            sx = (px - n / 2) / cam.scale
            sy = -(py - n / 2) / cam.scale
            o = vm.add(cam.centre, vm.add(vm.mul(r, sx), vm.mul(u, sy)))
            t = -o[1] / f[1]
            g = vm.add(o, vm.mul(f, t))
            dx, dz = g[0] - centre[0], g[2] - centre[2]
            d = math.sqrt(dx * dx + dz * dz) / radius
            base = GROUND if max(abs(dx), abs(dz)) < radius * 2.4 else BACKGROUND
            k = 1.0 - 0.45 * max(0.0, 1.0 - d * d) if d < 1 else 1.0
            colour[py * n + px] = tuple(x * k for x in base)


def _fill(colour, depth, n, a, b, c, col):
    area = (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])
    if abs(area) < 1e-9:
        return
    x0, x1 = max(0, int(min(a[0], b[0], c[0]))), min(n - 1, int(max(a[0], b[0], c[0])) + 1)
    y0, y1 = max(0, int(min(a[1], b[1], c[1]))), min(n - 1, int(max(a[1], b[1], c[1])) + 1)
    inv = 1.0 / area
    for y in range(y0, y1 + 1):
        py = y + 0.5
        row = y * n
        for x in range(x0, x1 + 1):
            px = x + 0.5
            w0 = ((b[0] - px) * (c[1] - py) - (b[1] - py) * (c[0] - px)) * inv
            w1 = ((c[0] - px) * (a[1] - py) - (c[1] - py) * (a[0] - px)) * inv
            w2 = 1.0 - w0 - w1
            if w0 < 0 or w1 < 0 or w2 < 0:
                continue
            z = w0 * a[2] + w1 * b[2] + w2 * c[2]
            if z < depth[row + x]:
                depth[row + x] = z
                colour[row + x] = col


def downsample(pixels, n, k):
    m = n // k
    out = []
    for y in range(m):
        for x in range(m):
            acc = [0.0, 0.0, 0.0]
            for yy in range(k):
                for xx in range(k):
                    p = pixels[(y * k + yy) * n + x * k + xx]
                    acc[0] += p[0]
                    acc[1] += p[1]
                    acc[2] += p[2]
            out.append(tuple(v / (k * k) for v in acc))
    return out


FONT = {  # 3 x 5 pixel capitals and digits for captions, one string of five rows per glyph
    "A": "010101111101101", "B": "110101110101110", "C": "011100100100011", "D": "110101101101110",
    "E": "111100110100111", "F": "111100110100100", "G": "011100101101011", "H": "101101111101101",
    "I": "111010010010111", "J": "001001001101010", "K": "101101110101101", "L": "100100100100111",
    "M": "101111111101101", "N": "110101101101101", "O": "010101101101010", "P": "110101110100100",
    "Q": "010101101110011", "R": "110101110101101", "S": "011100010001110", "T": "111010010010010",
    "U": "101101101101111", "V": "101101101101010", "W": "101101111111101", "X": "101101010101101",
    "Y": "101101010010010", "Z": "111001010100111", "0": "111101101101111", "1": "010110010010111",
    "2": "110001010100111", "3": "110001010001110", "4": "101101111001001", "5": "111100110001110",
    "6": "011100111101111", "7": "111001010010010", "8": "111101111101111", "9": "111101111001110",
    ".": "000000000000010", "_": "000000000000111", "/": "001001010100100", "-": "000000111000000",
    " ": "000000000000000",
}


def caption(pixels, size, text, scale=2):
    """Writes text in the top left corner of a square picture, dark on a light backing."""
    x0, y0 = 3, 3
    width = len(text) * 4 * scale + 2
    for y in range(y0 - 1, min(size, y0 + 5 * scale + 1)):
        for x in range(x0 - 1, min(size, x0 + width)):
            pixels[y * size + x] = tuple(0.94 * c + 0.06 for c in pixels[y * size + x])
    for k, ch in enumerate(text.upper()):
        glyph = FONT.get(ch, FONT[" "])
        for row in range(5):
            for col in range(3):
                if glyph[row * 3 + col] == "1":
                    for dy in range(scale):
                        for dx in range(scale):
                            x = x0 + (k * 4 + col) * scale + dx
                            y = y0 + row * scale + dy
                            if x < size and y < size:
                                pixels[y * size + x] = (0.11, 0.13, 0.15)
    return pixels


def write_png(path, cells, cols, cell):
    rows = (len(cells) + cols - 1) // cols
    w, h = cols * cell, rows * cell
    raw = bytearray()
    for y in range(h):
        raw.append(0)
        r, py = divmod(y, cell)
        for x in range(w):
            c, px = divmod(x, cell)
            k = r * cols + c
            if k < len(cells) and cells[k] is not None:
                p = cells[k][py * cell + px]
            else:
                p = (0.2, 0.22, 0.24)
            if px == 0 or py == 0:
                p = (0.55, 0.58, 0.6)
            raw += bytes(int(max(0, min(1, v)) * 255 + 0.5) for v in p)

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)
    os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(bytes(raw), 6)) + chunk(b"IEND", b""))


def bounds(tris):
    pts = [p for t in tris for p in t[:3]]
    xs, ys, zs = zip(*pts)
    return (min(xs), min(min(ys), 0.0), min(zs)), (max(xs), max(ys), max(zs))


def picture(tris, yaw, pitch, lo, hi, shadow=True):
    size = CELL * SUPER
    cam = Camera(yaw, pitch, lo, hi, size)
    c = vm.lerp(lo, hi, 0.5)
    radius = max(0.25, 0.45 * max(hi[0] - lo[0], hi[2] - lo[2]))
    px = render(tris, cam, (c[0], 0.0, c[2]) if shadow else None, radius)
    return downsample(px, size, SUPER)


def sheet_for(path, out_path):
    scene = Scene(path)
    rest = scene.triangles()
    if not rest:  # a clip set: nothing of its own to draw
        return [f"{os.path.basename(path)}: no meshes, {len(scene.clips)} clips"], None
    lo, hi = bounds(rest)
    name = os.path.splitext(os.path.basename(path))[0]
    cells = [caption(picture(rest, 35, 22, lo, hi), CELL, f"{name} {len(rest)}"),
             caption(picture(rest, 215, 22, lo, hi), CELL, "back"), caption(picture(rest, 90, 8, lo, hi), CELL, "side"),
             caption(picture(rest, 0, 60, lo, hi), CELL, "top")]
    cols = max(FRAMES, len(cells))
    cells += [None] * (cols - len(cells))
    lines = [f"{os.path.basename(path)}: {sum(1 for _ in rest)} triangles; row 1 rest (front 3/4, back 3/4, "
             f"side, top)"]
    for r, clip in enumerate(scene.clips):
        name, length, _ = clip
        row = []
        for k in range(FRAMES):
            t = length * k / (FRAMES - 1) if FRAMES > 1 else 0.0
            tris = scene.triangles(clip, t)
            # follow root motion so the figure stays framed, but keep the ground where the feet are
            clo, chi = bounds(tris)
            dx = (clo[0] + chi[0]) / 2 - (lo[0] + hi[0]) / 2
            dz = (clo[2] + chi[2]) / 2 - (lo[2] + hi[2]) / 2
            flo = (lo[0] + dx, min(lo[1], clo[1]), lo[2] + dz)
            fhi = (hi[0] + dx, max(hi[1], chi[1]), hi[2] + dz)
            side = name.startswith(("walk", "run"))
            row.append(caption(picture(tris, 90 if side else 35, 12, flo, fhi), CELL, f"{name} {t:.2f}"))
        cells += row + [None] * (cols - len(row))
        lines.append(f"  row {r + 2}: clip {name} ({length:.2f} s) at " +
                     ", ".join(f"{length * k / (FRAMES - 1):.2f}" for k in range(FRAMES)))
    write_png(out_path, cells, cols, CELL)
    return lines, caption(picture(rest, 35, 22, lo, hi), CELL, os.path.splitext(os.path.basename(path))[0])


def main(argv):
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    src, out = argv[1], argv[2]
    wanted = argv[3:]
    gallery = []
    for root, _, files in sorted(os.walk(src)):
        for f in sorted(files):
            if not f.endswith(".gltf"):
                continue
            p = os.path.join(root, f)
            rel = os.path.relpath(p, src)
            if wanted and not any(w in rel for w in wanted):
                continue
            lines, cell = sheet_for(p, os.path.join(out, os.path.splitext(rel)[0] + ".png"))
            if cell is not None:
                gallery.append(cell)
            print("\n".join(lines))
    if gallery and not wanted:
        write_png(os.path.join(out, "all.png"), gallery, 6, CELL)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
