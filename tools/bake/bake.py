#!/usr/bin/env python3
"""Bakes the content sources into the folder the game reads.

    bake.py --source REPO --out build/content [--jobs N]

Copies tables, templates and scenes as they are, and hands models, sprites, whole-picture textures and sounds to their
own bakers, which turn text sources into standard files (glTF, PNG, WAV). Work is done only for sources that changed since the last
bake, in parallel.
"""
import argparse
import concurrent.futures
import hashlib
import importlib
import json
import os
import pathlib
import shutil
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

FONT_FOLDER = pathlib.Path("/usr/share/fonts/truetype/open-sans")
FONTS = ["OpenSans-Regular.ttf", "OpenSans-Semibold.ttf", "OpenSans-Bold.ttf"]

# (source folder under the repository, destination folder under the content root)
COPIED = [
    ("data", "Data"),
    ("assets/templates", ""),
    ("assets/scenes", "Scenes"),
    ("assets/materials", "Materials"),
    ("assets/shaders", "Shaders"),
    ("assets/animators", "Animators"),
    ("assets/updates", ""),  # the resource updater's shipped version and file list
]

# Bakers: modules in this folder with bake(source_root, out_root, stamp, jobs) -> list of errors.
BAKERS = ["sprites", "textures", "models", "sounds"]


class Stamp:
    """Remembers a digest of each source so unchanged ones are skipped."""

    def __init__(self, path):
        self.path = path
        try:
            self.seen = json.loads(path.read_text())
        except (OSError, ValueError):
            self.seen = {}
        self.now = {}

    @staticmethod
    def digest(*files):
        h = hashlib.sha1()
        for f in files:
            h.update(str(f).encode())
            h.update(pathlib.Path(f).read_bytes())
        return h.hexdigest()

    def changed(self, key, *files):
        d = self.digest(*files)
        self.now[key] = d
        return self.seen.get(key) != d

    def save(self):
        merged = dict(self.now)
        self.path.write_text(json.dumps(merged, indent=0, sort_keys=True))


def copy_tree(source, dest):
    if not source.is_dir():
        return
    for path in sorted(source.rglob("*")):
        if path.is_dir() or path.name.startswith("."):
            continue
        target = dest / path.relative_to(source)
        if target.exists() and target.stat().st_mtime >= path.stat().st_mtime and target.stat().st_size == path.stat().st_size:
            continue
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copy2(path, target)


def copy_fonts(out):
    dest = out / "Fonts"
    dest.mkdir(parents=True, exist_ok=True)
    errors = []
    for name in FONTS:
        source = FONT_FOLDER / name
        if not source.exists():
            errors.append(f"missing font {source} (package fonts-open-sans)")
            continue
        target = dest / name
        if not target.exists() or target.stat().st_size != source.stat().st_size:
            shutil.copy2(source, target)
    return errors


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--source", default=str(HERE.parent.parent))
    parser.add_argument("--out", required=True)
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 4)
    args = parser.parse_args()
    source = pathlib.Path(args.source).resolve()
    out = pathlib.Path(args.out).resolve()
    out.mkdir(parents=True, exist_ok=True)
    stamp = Stamp(out / ".bake-stamp.json")

    errors = []
    for folder, dest in COPIED:
        copy_tree(source / folder, out / dest)
    errors += copy_fonts(out)
    for name in BAKERS:
        try:
            module = importlib.import_module(name)
        except ModuleNotFoundError:
            continue
        errors += module.bake(source, out, stamp, args.jobs) or []
    stamp.save()
    for error in errors:
        print(f"bake: {error}", file=sys.stderr)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
