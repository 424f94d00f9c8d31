"""Writes models as glTF 2.0 (a .gltf JSON with a .bin beside it) and checks files strictly.

Models are built and written in glTF's own frame: facing +z with their left hand on +x. The game's loader mirrors x
into its left-handed frame, where they then face +z with the right hand on +x. See tools/model/README.md.

Flat shading: every facet gets its own normal, and corners are shared only between facets that agree on normal,
colour and skin, so the index buffer still saves work. COLOR_0 holds linear values (glTF's rule); the palette's
sRGB colours are converted here.
"""
import json
import math
import os
import struct

from . import vmath as vm

FLOAT, UBYTE, USHORT, UINT = 5126, 5121, 5123, 5125
ARRAY_BUFFER, ELEMENT_ARRAY_BUFFER = 34962, 34963
COMPONENT_SIZE = {5120: 1, 5121: 1, 5122: 2, 5123: 2, 5125: 4, 5126: 4}
TYPE_COUNT = {"SCALAR": 1, "VEC2": 2, "VEC3": 3, "VEC4": 4, "MAT2": 4, "MAT3": 9, "MAT4": 16}


class Node:
    """A node of the model: an optional mesh (skinned if the model has a rig and `skinned`), a local transform
    (translation, rotation quaternion x y z w) and children."""

    def __init__(self, name, mesh=None, translation=(0, 0, 0), rotation=vm.QID, children=(), skinned=False,
                 extras=None):
        self.name = name
        self.mesh = mesh
        self.translation = tuple(translation)
        self.rotation = tuple(rotation)
        self.children = list(children)
        self.skinned = skinned
        self.extras = extras


class Model:
    """What one source script builds: root nodes, an optional rig with clips, and metadata for the game."""

    def __init__(self, name, nodes, rig=None, clips=(), extras=None, sidecars=None):
        self.name = name
        self.nodes = list(nodes)
        self.rig = rig
        self.clips = list(clips)
        self.extras = dict(extras or {})
        self.sidecars = dict(sidecars or {})  # file suffix -> JSON-able data written beside the model

    def triangles(self):
        total = 0
        stack = list(self.nodes)
        while stack:
            n = stack.pop()
            if n.mesh is not None:
                total += n.mesh.triangles
            stack += n.children
        return total


def srgb_to_linear(c):
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


class _Buffer:
    def __init__(self):
        self.data = bytearray()
        self.views = []
        self.accessors = []

    def add(self, fmt, rows, ctype, atype, target=None, minmax=False, normalized=False):
        while len(self.data) % 4:
            self.data.append(0)
        offset = len(self.data)
        for r in rows:
            self.data += struct.pack("<" + fmt, *r)
        view = {"buffer": 0, "byteOffset": offset, "byteLength": len(self.data) - offset}
        if target:
            view["target"] = target
        self.views.append(view)
        acc = {"bufferView": len(self.views) - 1, "componentType": ctype, "count": len(rows), "type": atype}
        if normalized:
            acc["normalized"] = True
        if minmax:
            n = len(rows[0])
            acc["min"] = [min(r[i] for r in rows) for i in range(n)]
            acc["max"] = [max(r[i] for r in rows) for i in range(n)]
            if ctype == FLOAT:
                # the stored values are single precision; bounds must match them exactly
                acc["min"] = [struct.unpack("<f", struct.pack("<f", x))[0] for x in acc["min"]]
                acc["max"] = [struct.unpack("<f", struct.pack("<f", x))[0] for x in acc["max"]]
        self.accessors.append(acc)
        return len(self.accessors) - 1


def _encode_mesh(buf, mesh, joint_index):
    verts, lookup, indices = [], {}, []
    pos = list(mesh.v)
    for a, b, c, col in mesh.f:
        pa, pb, pc = pos[a], pos[b], pos[c]
        n = vm.face_normal(pa, pb, pc)
        lin = tuple(round(srgb_to_linear(x), 5) for x in col)
        for i in (a, b, c):
            skin = None
            if joint_index is not None:
                w = mesh.w[i] or [("hips", 1.0)]
                w = sorted(w, key=lambda bw: -bw[1])[:4]
                total = sum(x for _, x in w) or 1.0
                js = [joint_index[bn] for bn, _ in w] + [0] * (4 - len(w))
                ws = [x / total for _, x in w] + [0.0] * (4 - len(w))
                skin = (tuple(js), tuple(round(x, 5) for x in ws))
            key = (tuple(round(x, 5) for x in pos[i]), tuple(round(x, 4) for x in n), lin, skin)
            k = lookup.get(key)
            if k is None:
                k = len(verts)
                lookup[key] = k
                verts.append((pos[i], n, lin, skin))
            indices.append(k)
    attrs = {
        "POSITION": buf.add("3f", [v[0] for v in verts], FLOAT, "VEC3", ARRAY_BUFFER, minmax=True),
        "NORMAL": buf.add("3f", [v[1] for v in verts], FLOAT, "VEC3", ARRAY_BUFFER),
        "COLOR_0": buf.add("4f", [v[2] + (1.0,) for v in verts], FLOAT, "VEC4", ARRAY_BUFFER),
    }
    if joint_index is not None:
        attrs["JOINTS_0"] = buf.add("4B", [v[3][0] for v in verts], UBYTE, "VEC4", ARRAY_BUFFER)
        attrs["WEIGHTS_0"] = buf.add("4f", [v[3][1] for v in verts], FLOAT, "VEC4", ARRAY_BUFFER)
    big = len(verts) > 65535
    ind = buf.add("I" if big else "H", [(i,) for i in indices], UINT if big else USHORT, "SCALAR",
                  ELEMENT_ARRAY_BUFFER)
    return {"primitives": [{"attributes": attrs, "indices": ind, "material": 0, "mode": 4}]}


def write(model, out_path):
    """Writes out_path (.gltf) and the .bin beside it; returns the list of files written."""
    buf = _Buffer()
    doc = {"asset": {"version": "2.0", "generator": "Fogbound model kit"},
           "scene": 0, "scenes": [{"name": model.name, "nodes": []}], "nodes": [], "meshes": [],
           "materials": [{"name": "VertexColour", "pbrMetallicRoughness": {
               "baseColorFactor": [1, 1, 1, 1], "metallicFactor": 0.0, "roughnessFactor": 1.0}}]}
    rig = model.rig
    bone_node = {}
    joint_index = None
    if rig is not None:
        joint_index = {b: i for i, b in enumerate(rig.bones)}
        for b in rig.bones:
            bone_node[b] = len(doc["nodes"])
            doc["nodes"].append({"name": b, "translation": list(rig.local[b])})
        for b in rig.bones:
            p = rig.parent[b]
            if p is not None:
                doc["nodes"][bone_node[p]].setdefault("children", []).append(bone_node[b])
        ibm = [vm.mat_translate(vm.mul(rig.rest[b], -1.0)) for b in rig.bones]
        ibm_acc = buf.add("16f", ibm, FLOAT, "MAT4")
        doc["skins"] = [{"name": "Humanoid", "joints": [bone_node[b] for b in rig.bones],
                         "inverseBindMatrices": ibm_acc, "skeleton": bone_node[rig.bones[0]]}]

    def emit(node):
        idx = len(doc["nodes"])
        entry = {"name": node.name}
        doc["nodes"].append(entry)
        if any(abs(x) > 1e-9 for x in node.translation):
            entry["translation"] = list(node.translation)
        if node.rotation != vm.QID:
            entry["rotation"] = list(vm.qnorm(node.rotation))
        if node.extras:
            entry["extras"] = node.extras
        if node.mesh is not None and node.mesh.triangles:
            skinned = node.skinned and rig is not None
            doc["meshes"].append(dict(_encode_mesh(buf, node.mesh, joint_index if skinned else None),
                                      name=node.name))
            entry["mesh"] = len(doc["meshes"]) - 1
            if skinned:
                entry["skin"] = 0
        kids = [emit(c) for c in node.children]
        if kids:
            entry["children"] = kids
        return idx

    roots = [emit(n) for n in model.nodes]
    if rig is not None:
        roots = [bone_node[rig.bones[0]]] + roots
    doc["scenes"][0]["nodes"] = roots

    if model.clips:
        doc["animations"] = []
        for clip in model.clips:
            times = buf.add("f", [(t,) for t in clip.times], FLOAT, "SCALAR", minmax=True)
            samplers, channels = [], []
            for b in rig.bones:
                rots = [p.rot.get(b, vm.QID) for p in clip.poses]
                if all(max(abs(x - y) for x, y in zip(r, vm.QID)) < 1e-6 for r in rots):
                    continue
                fixed = [rots[0]]
                for r in rots[1:]:  # keep neighbouring keys in one hemisphere so blending takes the short way
                    fixed.append(r if sum(x * y for x, y in zip(r, fixed[-1])) >= 0 else tuple(-x for x in r))
                samplers.append({"input": times, "output": buf.add("4f", fixed, FLOAT, "VEC4"),
                                 "interpolation": "LINEAR"})
                channels.append({"sampler": len(samplers) - 1, "target": {"node": bone_node[b], "path": "rotation"}})
            hips = [p.hips or rig.local[rig.bones[0]] for p in clip.poses]
            samplers.append({"input": times, "output": buf.add("3f", hips, FLOAT, "VEC3"), "interpolation": "LINEAR"})
            channels.append({"sampler": len(samplers) - 1,
                             "target": {"node": bone_node[rig.bones[0]], "path": "translation"}})
            doc["animations"].append({"name": clip.name, "samplers": samplers, "channels": channels,
                                      "extras": clip.extras})

    extras = dict(model.extras)
    extras["triangles"] = model.triangles()
    if rig is not None:
        extras.setdefault("rootBone", rig.bones[0])
        extras.setdefault("bones", list(rig.bones))
    if model.clips:
        extras["clips"] = {c.name: c.extras for c in model.clips}
    doc["scenes"][0]["extras"] = extras

    if not doc["meshes"]:
        del doc["meshes"]
    bin_name = os.path.splitext(os.path.basename(out_path))[0] + ".bin"
    while len(buf.data) % 4:
        buf.data.append(0)
    doc["buffers"] = [{"byteLength": len(buf.data), "uri": bin_name}]
    doc["bufferViews"] = buf.views
    doc["accessors"] = buf.accessors
    os.makedirs(os.path.dirname(out_path) or ".", exist_ok=True)
    bin_path = os.path.join(os.path.dirname(out_path), bin_name)
    with open(bin_path, "wb") as f:
        f.write(bytes(buf.data))
    with open(out_path, "w") as f:
        json.dump(doc, f, separators=(",", ":"))
    written = [out_path, bin_path]
    for suffix, data in model.sidecars.items():
        side = os.path.splitext(out_path)[0] + suffix
        with open(side, "w") as f:
            json.dump(data, f, separators=(",", ":"))
        written.append(side)
    return written


# Checking ------------------------------------------------------------------------------------------------------

def load(path):
    """The JSON document and its buffer bytes."""
    with open(path) as f:
        doc = json.load(f)
    blobs = []
    for b in doc.get("buffers", []):
        uri = b.get("uri")
        if uri is None or uri.startswith("data:") or "/" in uri or "\\" in uri or uri.startswith("."):
            raise ValueError(f"buffer uri {uri!r} is not a plain file name beside the model")
        with open(os.path.join(os.path.dirname(path), uri), "rb") as f:
            blobs.append(f.read())
    return doc, blobs


def read_accessor(doc, blobs, index):
    acc = doc["accessors"][index]
    view = doc["bufferViews"][acc["bufferView"]]
    n = TYPE_COUNT[acc["type"]]
    code = {5120: "b", 5121: "B", 5122: "h", 5123: "H", 5125: "I", 5126: "f"}[acc["componentType"]]
    size = COMPONENT_SIZE[acc["componentType"]] * n
    stride = view.get("byteStride", size)
    base = view.get("byteOffset", 0) + acc.get("byteOffset", 0)
    data = blobs[view["buffer"]]
    return [struct.unpack_from("<" + code * n, data, base + i * stride) for i in range(acc["count"])]


def check(path):
    """Every fault found in a written model, as readable strings (empty when the file is sound)."""
    errors = []
    try:
        doc, blobs = load(path)
    except (OSError, ValueError) as e:
        return [f"{path}: cannot read: {e}"]

    def err(msg):
        errors.append(f"{os.path.basename(path)}: {msg}")

    if doc.get("asset", {}).get("version") != "2.0":
        err("asset.version is not 2.0")
    for i, b in enumerate(doc.get("buffers", [])):
        if b["byteLength"] != len(blobs[i]):
            err(f"buffer {i} says {b['byteLength']} bytes, file has {len(blobs[i])}")
    for i, v in enumerate(doc.get("bufferViews", [])):
        if v["buffer"] >= len(blobs) or v.get("byteOffset", 0) + v["byteLength"] > len(blobs[v["buffer"]]):
            err(f"bufferView {i} runs past its buffer")
        if v.get("byteOffset", 0) % 4:
            err(f"bufferView {i} is not 4-byte aligned")
    n_nodes = len(doc.get("nodes", []))
    for i, a in enumerate(doc.get("accessors", [])):
        if a.get("componentType") not in COMPONENT_SIZE or a.get("type") not in TYPE_COUNT:
            err(f"accessor {i} has a bad type")
            continue
        if a["count"] < 1:
            err(f"accessor {i} is empty")
        v = doc["bufferViews"][a["bufferView"]]
        size = COMPONENT_SIZE[a["componentType"]] * TYPE_COUNT[a["type"]]
        stride = v.get("byteStride", size)
        end = a.get("byteOffset", 0) + stride * (a["count"] - 1) + size
        if end > v["byteLength"]:
            err(f"accessor {i} needs {end} bytes of a {v['byteLength']}-byte view")
            continue
        vals = read_accessor(doc, blobs, i)
        if a["componentType"] == FLOAT and any(not math.isfinite(x) for r in vals for x in r):
            err(f"accessor {i} holds a non-finite number")
        if "min" in a or "max" in a:
            lo = [min(r[k] for r in vals) for k in range(len(vals[0]))]
            hi = [max(r[k] for r in vals) for k in range(len(vals[0]))]
            if a.get("min") != lo or a.get("max") != hi:
                err(f"accessor {i} min/max do not match its data")
    for mi, m in enumerate(doc.get("meshes", [])):
        for p in m["primitives"]:
            at = p["attributes"]
            if "POSITION" not in at:
                err(f"mesh {mi} has no POSITION")
                continue
            pos = doc["accessors"][at["POSITION"]]
            if "min" not in pos or "max" not in pos:
                err(f"mesh {mi} POSITION lacks min/max")
            counts = {doc["accessors"][x]["count"] for x in at.values()}
            if len(counts) != 1:
                err(f"mesh {mi} attributes differ in length")
            if "indices" in p:
                idx = read_accessor(doc, blobs, p["indices"])
                if len(idx) % 3:
                    err(f"mesh {mi} index count is not a multiple of 3")
                if idx and max(i[0] for i in idx) >= pos["count"]:
                    err(f"mesh {mi} indexes past its vertices")
            if "WEIGHTS_0" in at:
                ws = read_accessor(doc, blobs, at["WEIGHTS_0"])
                if any(abs(sum(w) - 1.0) > 1e-3 for w in ws):
                    err(f"mesh {mi} has skin weights not summing to 1")
            if "JOINTS_0" in at and doc.get("skins"):
                nj = len(doc["skins"][0]["joints"])
                if any(j >= nj for r in read_accessor(doc, blobs, at["JOINTS_0"]) for j in r):
                    err(f"mesh {mi} names a joint the skin lacks")
    parents = {}
    for i, n in enumerate(doc.get("nodes", [])):
        for c in n.get("children", []):
            if c >= n_nodes:
                err(f"node {i} has a missing child {c}")
            elif c in parents:
                err(f"node {c} has two parents")
            parents[c] = i
        if "mesh" in n and n["mesh"] >= len(doc.get("meshes", [])):
            err(f"node {i} names a missing mesh")
        if "skin" in n and n["skin"] >= len(doc.get("skins", [])):
            err(f"node {i} names a missing skin")
        if "rotation" in n and abs(sum(x * x for x in n["rotation"]) - 1.0) > 1e-4:
            err(f"node {i} rotation is not a unit quaternion")
    for s in doc.get("scenes", []):
        for r in s.get("nodes", []):
            if r in parents:
                err(f"scene root {r} is also a child")
    for si, s in enumerate(doc.get("skins", [])):
        if any(j >= n_nodes for j in s["joints"]):
            err(f"skin {si} names a missing joint")
        if "inverseBindMatrices" in s and doc["accessors"][s["inverseBindMatrices"]]["count"] != len(s["joints"]):
            err(f"skin {si} inverse bind matrices do not match its joints")
    for ai, a in enumerate(doc.get("animations", [])):
        for c in a["channels"]:
            s = a["samplers"][c["sampler"]]
            times = [t[0] for t in read_accessor(doc, blobs, s["input"])]
            if any(b <= x for x, b in zip(times, times[1:])):
                err(f"animation {a.get('name', ai)} key times do not increase")
            if "min" not in doc["accessors"][s["input"]]:
                err(f"animation {a.get('name', ai)} input lacks min/max")
            out = doc["accessors"][s["output"]]
            want = {"rotation": "VEC4", "translation": "VEC3", "scale": "VEC3"}[c["target"]["path"]]
            if out["type"] != want or out["count"] != len(times):
                err(f"animation {a.get('name', ai)} output does not fit its channel")
            if c["target"]["node"] >= n_nodes:
                err(f"animation {a.get('name', ai)} targets a missing node")
    return errors
