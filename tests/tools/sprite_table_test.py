#!/usr/bin/env python3
"""Every item has a picture: for each row of data/ItemData.txt, its BackPackIcon must be a baked sprite, or the
backpack, the workshops, the tips and the quick-use button show an empty cell for it. Each item icon must also be
drawn on the 64-unit square of a cell and actually draw something there (a broken SVG bakes to a blank picture).
Every building site that asks for materials or is built (data/BuildingData.txt) needs its build window picture,
"Build_" + the template name of its scene object.

    python3 tests/tools/sprite_table_test.py <content folder> [data folder]
"""
import csv
import json
import pathlib
import struct
import sys
import zlib

REPO = pathlib.Path(__file__).resolve().parents[2]
DATA = REPO / "data"
CELL = 64  # units: the square every item icon is drawn for
MIN_COVER = 0.08  # share of the square an icon must cover with visible paint


def fail(message):
    print(f"FAIL: {message}")
    sys.exit(1)


def table(path, *columns):
    """The marked rows of a table as dicts, the columns named by the header (the first marked row)."""
    with open(path, encoding="utf-8", newline="") as f:
        marked = [r for r in csv.reader(f) if r and "*" in r[0]]
    if not marked or any(c not in marked[0] for c in columns):
        fail(f"{path} has no header with the columns {', '.join(columns)}")
    return [dict(zip(marked[0], r)) for r in marked[1:]]


def icons(data):
    """(item id, sprite name) for every item."""
    out = [(r["ID"], r.get("BackPackIcon", "")) for r in table(data / "ItemData.txt", "ID", "BackPackIcon")]
    if not out:
        fail("ItemData lists no items")
    return out


def site_pictures(data):
    """(building id, sprite name) for every site the build window can show."""
    scene = {r["ID"]: r for r in table(data / "SceneItemData.txt", "ID", "PrefabName")}
    out = []
    for r in table(data / "BuildingData.txt", "ID", "Resource", "BuildingType"):
        if r.get("Resource") or r.get("BuildingType") == "1":
            out.append((r["ID"], "Build_" + scene.get(r["ID"], {}).get("PrefabName", "")))
    return out


def read_png(path):
    """(width, height, alpha rows) of an 8-bit RGBA or RGB PNG, standard library only."""
    data = path.read_bytes()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        raise ValueError("only 8-bit, non-interlaced RGB or RGBA is read")
    channels = 4 if colour == 6 else 3
    stride = width * channels
    raw = zlib.decompress(idat)
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(line[channels - 1::channels] if channels == 4 else bytes([255]) * width)
        previous = line
    return width, height, rows


def main():
    if len(sys.argv) < 2:
        fail("usage: sprite_table_test.py <content folder> [data folder]")
    content = pathlib.Path(sys.argv[1])
    data = pathlib.Path(sys.argv[2]) if len(sys.argv) > 2 else DATA
    index = content / "Sprites" / "index.json"
    if not index.is_file():
        fail(f"no baked sprite index at {index}")
    sprites = {e["name"]: e for e in json.loads(index.read_text())["sprites"]}
    rows = icons(data)
    missing = [f"{item} ({name or 'no icon'})" for item, name in rows if name not in sprites]
    if missing:
        fail("items whose icon is not a baked sprite: " + ", ".join(missing))
    sites = site_pictures(data)
    missing = [f"{site} ({name})" for site, name in sites if name not in sprites]
    if missing:
        fail("building sites with no baked picture for the build window: " + ", ".join(missing))
    faults = []
    for name in sorted({name for _, name in rows}):
        entry = sprites[name]
        try:
            width, height, alpha = read_png(content / "Sprites" / entry["file"])
        except (OSError, ValueError, zlib.error) as error:
            faults.append(f"{name}: unreadable picture ({error})")
            continue
        scale = entry.get("scale", 1)
        if (width, height) != (CELL * scale, CELL * scale):
            faults.append(f"{name}: drawn {width / scale:g} x {height / scale:g} units, not the {CELL}-unit cell")
            continue
        cover = sum(1 for row in alpha for a in row if a >= 128) / (width * height)
        if cover < MIN_COVER:
            faults.append(f"{name}: covers only {cover:.0%} of its cell")
    if faults:
        fail("; ".join(faults))
    print(f"ok: all {len(rows)} items have an icon and all {len(sites)} building sites a picture")


if __name__ == "__main__":
    main()
