#!/usr/bin/env python3
"""Draws contact sheets of sprites: every SVG laid out on the item cell's colour, so icons are judged where the game
shows them.

    sprites.py OUT.png [--size PX] [--columns N] [--plain] SVG_OR_DIR ...

Each SVG (or every SVG under a folder, sorted) is drawn fitted into a PX-pixel square (64 by default) on an empty
item cell, captioned with its sprite name. --plain leaves the cell out and uses the window panel colour alone. The
sheet is rendered by rsvg-convert, the same renderer the bake uses.
"""
import argparse
import pathlib
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

PANEL = "#1C2226"  # window panel
CELL_FILL, CELL_EDGE = "#13181B", "#33404A"  # the empty item cell
TEXT = "#F2EEE4"
SVG_NS = "http://www.w3.org/2000/svg"


def collect(paths):
    files = []
    for p in map(pathlib.Path, paths):
        files.extend(sorted(p.rglob("*.svg")) if p.is_dir() else [p])
    return files


def inner(svg, prefix):
    """The drawing of one SVG as (viewBox, markup), its ids made unique with prefix."""
    text = svg.read_text(encoding="utf-8")
    root = ElementTree.fromstring(text)
    box = root.get("viewBox") or f"0 0 {root.get('width')} {root.get('height')}"
    body = re.sub(r"^.*?<svg[^>]*>", "", text, count=1, flags=re.S)
    body = body[: body.rfind("</svg>")]
    body = re.sub(r'\bid="([^"]+)"', lambda m: f'id="{prefix}{m.group(1)}"', body)
    body = re.sub(r"url\(#([^)]+)\)", lambda m: f"url(#{prefix}{m.group(1)})", body)
    body = re.sub(r'href="#([^"]+)"', lambda m: f'href="#{prefix}{m.group(1)}"', body)
    return box, body


def sheet(files, size, columns, plain):
    pad = max(8, size // 6)
    cell = size + pad
    caption = 12
    step_x, step_y = cell + pad, cell + caption + pad
    rows = (len(files) + columns - 1) // columns
    width, height = columns * step_x + pad, rows * step_y + pad
    out = [f'<svg xmlns="{SVG_NS}" width="{width}" height="{height}" viewBox="0 0 {width} {height}">',
           f'<rect width="{width}" height="{height}" fill="{PANEL}"/>']
    for i, svg in enumerate(files):
        x = pad + (i % columns) * step_x
        y = pad + (i // columns) * step_y
        if not plain:
            r = cell * 12 / 64
            out.append(f'<rect x="{x + 1}" y="{y + 1}" width="{cell - 2}" height="{cell - 2}" rx="{r:.1f}" '
                       f'fill="{CELL_FILL}" stroke="{CELL_EDGE}" stroke-width="2"/>')
        box, body = inner(svg, f"s{i}_")
        inset = pad / 2
        out.append(f'<svg x="{x + inset}" y="{y + inset}" width="{size}" height="{size}" viewBox="{box}" '
                   f'preserveAspectRatio="xMidYMid meet">{body}</svg>')
        name = svg.stem.replace("&", "&amp;").replace("<", "&lt;")
        out.append(f'<text x="{x + cell / 2}" y="{y + cell + caption - 1}" fill="{TEXT}" font-family="Open Sans" '
                   f'font-size="10" text-anchor="middle">{name}</text>')
    out.append("</svg>")
    return "\n".join(out)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("out")
    parser.add_argument("sources", nargs="+")
    parser.add_argument("--size", type=int, default=64)
    parser.add_argument("--columns", type=int, default=10)
    parser.add_argument("--plain", action="store_true")
    args = parser.parse_args()
    files = collect(args.sources)
    if not files:
        sys.exit("no SVG found")
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False, encoding="utf-8") as f:
        f.write(sheet(files, args.size, args.columns, args.plain))
    result = subprocess.run(["rsvg-convert", "--format", "png", "--output", args.out, f.name],
                            capture_output=True, text=True)
    pathlib.Path(f.name).unlink()
    if result.returncode != 0:
        sys.exit(f"rsvg-convert failed: {result.stderr.strip()}")
    print(f"{args.out}: {len(files)} sprites")


if __name__ == "__main__":
    main()
