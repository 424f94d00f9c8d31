"""Bakes pictures that the game loads as whole textures rather than as atlas sprites (the loading pictures under
LightMap/): every assets/textures/**/*.svg becomes a PNG at the same relative path under the content root, at
the SVG's own pixel size. Only changed pictures are rendered again."""
import concurrent.futures
import pathlib
import shutil
import subprocess

SOURCE = "assets/textures"


def render(svg, png):
    png.parent.mkdir(parents=True, exist_ok=True)
    result = subprocess.run(["rsvg-convert", "--format", "png", "--output", str(png), str(svg)], capture_output=True,
                            text=True)
    if result.returncode != 0:
        png.unlink(missing_ok=True)  # no stale or half-written picture is left for the game
        return f"{svg}: rsvg-convert failed: {result.stderr.strip()}"
    return None


def bake(source_root, out_root, stamp, jobs):
    source = pathlib.Path(source_root) / SOURCE
    if not source.is_dir():
        return []
    if shutil.which("rsvg-convert") is None:
        return ["rsvg-convert is missing (package librsvg2-bin)"]
    work = []
    for svg in sorted(source.rglob("*.svg")):
        relative = svg.relative_to(source).with_suffix(".png")
        png = pathlib.Path(out_root) / relative
        if stamp.changed(f"texture:{relative.as_posix()}", svg) or not png.exists():
            work.append((svg, png))
    errors = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, jobs)) as pool:
        for error in pool.map(lambda job: render(*job), work):
            if error:
                errors.append(error)
    return errors
