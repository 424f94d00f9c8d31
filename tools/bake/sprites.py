"""Bakes the UI's sprites: every assets/sprites/**/*.svg becomes a PNG under Sprites/, and Sprites/index.json lists
them for the game, which packs them into atlases at load.

A sprite's name is its SVG's file name without the extension, so names must be unique across folders. The SVG's
width and height are its natural size in UI units; it is rendered at PIXELS_PER_UNIT so that it stays sharp on
large screens. A nine-slice border is written on the root element as data-slice="left bottom right top" in units.
"""
import concurrent.futures
import json
import pathlib
import shutil
import subprocess
import xml.etree.ElementTree as ElementTree

PIXELS_PER_UNIT = 3  # the sharpest a 1440-high screen shows; smaller screens filter down
SOURCE = "assets/sprites"
DEST = "Sprites"


def read_slice(svg):
    """The nine-slice border of an SVG (four numbers in units), or an error text."""
    try:
        root = ElementTree.parse(svg).getroot()
    except ElementTree.ParseError as error:
        return None, f"{svg}: not readable SVG ({error})"
    text = root.get("data-slice")
    if not text:
        return [0, 0, 0, 0], None
    try:
        values = [float(v) for v in text.split()]
    except ValueError:
        values = []
    if len(values) != 4 or min(values) < 0:
        return None, f"{svg}: data-slice needs four numbers: left bottom right top"
    return values, None


def render(svg, png):
    png.parent.mkdir(parents=True, exist_ok=True)
    result = subprocess.run(
        ["rsvg-convert", "--zoom", str(PIXELS_PER_UNIT), "--format", "png", "--output", str(png), str(svg)],
        capture_output=True, text=True)
    if result.returncode != 0:
        return f"{svg}: rsvg-convert failed: {result.stderr.strip()}"
    return None


def bake(source_root, out_root, stamp, jobs):
    source = pathlib.Path(source_root) / SOURCE
    dest = pathlib.Path(out_root) / DEST
    errors = []
    if not source.is_dir():
        return errors
    if shutil.which("rsvg-convert") is None:
        return ["rsvg-convert is missing (package librsvg2-bin)"]
    seen = {}
    entries = []
    work = []
    for svg in sorted(source.rglob("*.svg")):
        name = svg.stem
        if name in seen:
            errors.append(f"{svg}: sprite name '{name}' is used by {seen[name]} too")
            continue
        seen[name] = svg
        border, error = read_slice(svg)
        if error:
            errors.append(error)
            continue
        relative = svg.relative_to(source).with_suffix(".png")
        png = dest / relative
        entries.append({"name": name, "file": relative.as_posix(), "scale": PIXELS_PER_UNIT, "border": border})
        if stamp.changed(f"sprite:{relative.as_posix()}", svg) or not png.exists():
            work.append((svg, png))
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, jobs)) as pool:
        for error in pool.map(lambda job: render(*job), work):
            if error:
                errors.append(error)
    dest.mkdir(parents=True, exist_ok=True)
    index = dest / "index.json"
    text = json.dumps({"sprites": entries}, indent=1)
    if not index.exists() or index.read_text() != text:
        index.write_text(text)
    return errors
