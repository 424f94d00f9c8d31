"""Bakes the model sources (assets/models/**/*.py) into glTF under Models/.

Each source is a short script over the modelling kit in tools/model with a `build()` that returns a
`model.gltf.Model`. A source is rebaked when it, another script in its folder, or any file of the kit changed
since the last bake, or when its output is missing. Sources run in separate processes; every written file is
checked strictly before it counts.
"""
import os
import pathlib
import runpy
import sys
import traceback

import jobs as jobs_runner

TOOLS = pathlib.Path(__file__).resolve().parent.parent
KIT = TOOLS / "model"
PERSON_TRIANGLES = (600, 1500)  # triangles a whole character may have


def _bake_one(source, out_path):
    """Runs one source and writes its model; returns a list of errors (runs in a worker process)."""
    if str(TOOLS) not in sys.path:
        sys.path.insert(0, str(TOOLS))
    try:
        from model import gltf
        scope = runpy.run_path(str(source), run_name="model_source")
        build = scope.get("build")
        if build is None:
            return [f"{source}: has no build()"]
        model = build()
        if not isinstance(model, gltf.Model):
            return [f"{source}: build() did not return a model"]
        gltf.write(model, str(out_path))
        errors = [f"{source}: {e}" for e in gltf.check(str(out_path))]
        tris = model.triangles()
        whole = model.extras.get("kind") == "humanoid" and "part" not in model.extras  # garments are a share
        if whole and tris and not PERSON_TRIANGLES[0] <= tris <= PERSON_TRIANGLES[1]:
            errors.append(f"{source}: a person has {tris} triangles, outside {PERSON_TRIANGLES[0]}..{PERSON_TRIANGLES[1]}")
        return errors
    except Exception:  # a broken source must not stop the others; its trace is the useful message
        return [f"{source}: {traceback.format_exc().strip()}"]


def bake(source_root, out_root, stamp, jobs):
    source_root = pathlib.Path(source_root)
    folder = source_root / "assets" / "models"
    if not folder.is_dir():
        return []
    kit = sorted(KIT.glob("*.py"))
    todo = []
    models_out = pathlib.Path(out_root) / "Models"
    expected = set()
    for src in sorted(folder.rglob("*.py")):
        rel = src.relative_to(folder).with_suffix("")
        out = models_out / rel.with_suffix(".gltf")
        expected.add(rel.as_posix())
        key = "models/" + rel.as_posix()
        # scripts of one folder may borrow from each other (a clip set from its character), so they count too
        neighbours = sorted(p for p in src.parent.glob("*.py") if p != src)
        changed = stamp.changed(key, src, *neighbours, *kit)
        if changed or not out.exists():
            todo.append((key, src, out))
    _prune(models_out, expected)
    return jobs_runner.run(todo, _bake_one, jobs, stamp, _clear)


def _clear(out):
    """Never leave a half-good model for the game to load."""
    for path in (out, out.with_suffix(".bin")):
        try:
            os.remove(path)
        except OSError:
            pass


def _prune(models_out, expected):
    """Removes baked files whose source is gone (renamed or deleted), so the game cannot load a stale model."""
    if not models_out.is_dir():
        return
    for path in sorted(models_out.rglob("*")):
        if not path.is_file():
            continue
        rel = path.relative_to(models_out).as_posix()
        stem = rel.split(".", 1)[0]
        if stem not in expected:
            path.unlink()
    for path in sorted(models_out.rglob("*"), reverse=True):
        if path.is_dir() and not any(path.iterdir()):
            path.rmdir()
