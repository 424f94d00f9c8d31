"""Bakes the sound sources (assets/sounds/**/*.py) into Sounds/<same path>.wav, or .ogg for music.

Each source is a short script over the kit in tools/sound with a `render()` that returns a mono signal (a list of
floats) or a stereo pair (left, right), at 44.1 kHz with full scale at 1.0. A source that sets FORMAT = "ogg" is
compressed with sox after it is written. A source is baked again when it, or any file of the kit, changed since the
last bake, or when its output is missing. Sources run in separate processes; a bad signal (empty, not a number,
over full scale) is an error and leaves no file behind.
"""
import math
import os
import pathlib
import runpy
import shutil
import subprocess
import sys
import traceback

import jobs as jobs_runner

TOOLS = pathlib.Path(__file__).resolve().parent.parent
KIT = TOOLS / "sound"
FULL_SCALE = 1.0
OGG_QUALITY = "6"  # sox's Vorbis quality, about 190 kbit/s for stereo


def _check(signal):
    channels = list(signal) if isinstance(signal, tuple) else [signal]
    if not channels or not all(len(c) for c in channels):
        return "render() gave no samples"
    if len({len(c) for c in channels}) != 1:
        return "the channels differ in length"
    for c in channels:
        top = max(abs(v) for v in c)
        if math.isnan(top) or math.isinf(top):
            return "the signal holds values that are not numbers"
        if top > FULL_SCALE:
            return f"the signal peaks at {top:.3f}, over full scale"
    return None


def _to_ogg(wav, ogg):
    if not shutil.which("sox"):
        return "sox is not installed (package sox)"
    result = subprocess.run(["sox", str(wav), "-C", OGG_QUALITY, str(ogg)], capture_output=True, text=True,
                            timeout=300)
    if result.returncode != 0:
        return f"sox could not write Ogg: {result.stderr.strip()}"
    return None


def _bake_one(source, out_stem):
    """Runs one source and writes its sound; returns a list of errors (runs in a worker process)."""
    if str(TOOLS) not in sys.path:
        sys.path.insert(0, str(TOOLS))
    try:
        from sound import wavfile
        scope = runpy.run_path(str(source), run_name="sound_source")
        render = scope.get("render")
        if render is None:
            return [f"{source}: has no render()"]
        signal = render()
        problem = _check(signal)
        if problem:
            return [f"{source}: {problem}"]
        ogg = scope.get("FORMAT", "wav") == "ogg"
        wav = out_stem.with_suffix(".wav")
        wav.parent.mkdir(parents=True, exist_ok=True)
        wavfile.write(str(wav), signal)
        if ogg:
            problem = _to_ogg(wav, out_stem.with_suffix(".ogg"))
            os.remove(wav)
            if problem:
                return [f"{source}: {problem}"]
        else:
            _remove(out_stem.with_suffix(".ogg"))  # an older bake of the same sound must not shadow this one
        return []
    except Exception:  # a broken source must not stop the others; its trace is the useful message
        return [f"{source}: {traceback.format_exc().strip()}"]


def _remove(path):
    try:
        os.remove(path)
    except OSError:
        pass


def _outputs(stem):
    return [stem.with_suffix(".wav"), stem.with_suffix(".ogg")]


def bake(source_root, out_root, stamp, jobs):
    source_root = pathlib.Path(source_root)
    folder = source_root / "assets" / "sounds"
    if not folder.is_dir():
        return []
    kit = sorted(KIT.glob("*.py"))
    todo = []
    expected = set()
    for src in sorted(folder.rglob("*.py")):
        if src.name.startswith("_"):
            continue  # shared helpers of several sources, not sounds themselves
        rel = src.relative_to(folder).with_suffix("")
        expected.add(rel.as_posix())
        stem = pathlib.Path(out_root) / "Sounds" / rel
        key = "sounds/" + rel.as_posix()
        helpers = sorted(src.parent.glob("_*.py"))
        changed = stamp.changed(key, src, *helpers, *kit)
        if changed or not any(p.exists() for p in _outputs(stem)):
            todo.append((key, src, stem))
    _prune(pathlib.Path(out_root) / "Sounds", expected)
    return jobs_runner.run(todo, _bake_one, jobs, stamp, _clear)


def _prune(sounds_out, expected):
    """Removes baked sounds whose source is gone (renamed or deleted), so the game cannot play a stale one."""
    if not sounds_out.is_dir():
        return
    for path in sorted(sounds_out.rglob("*")):
        if path.suffix in (".wav", ".ogg") and path.relative_to(sounds_out).with_suffix("").as_posix() not in expected:
            path.unlink()


def _clear(stem):
    """Never leave a half-good sound for the game to load."""
    for path in _outputs(stem):
        _remove(path)
