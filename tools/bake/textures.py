"""Bakes pictures that the game loads as whole textures rather than as atlas sprites (the loading pictures under
LightMap/): every assets/textures/**/*.svg becomes a PNG at the same relative path under the content root, at
the SVG's own pixel size. Each loading picture also gets its night, "<name>_night.png": the same place under the
night sky, with stars and a moon, and the land in moonlight. Only changed pictures are rendered again."""
import concurrent.futures
import pathlib
import random
import re
import shutil
import subprocess
import tempfile

SOURCE = "assets/textures"
NIGHT_FOLDER = "LightMap"
NIGHT_GRADE = 1  # raised whenever the night below changes, so that every night picture is made again

SKY_TOP, SKY_HORIZON = "#16203A", "#3A4A68"
# Moonlight: the land keeps its shapes and most of its light, dimmed and turned towards blue.
MOONLIGHT = ("0.34 0.06 0.02 0 0.00  "
             "0.07 0.40 0.06 0 0.02  "
             "0.08 0.13 0.50 0 0.07  "
             "0 0 0 1 0")
SKY_RECT = re.compile(r'<rect width="(\d+)" height="(\d+)" fill="url\(#sky\)"/>')
SKY_STOPS = re.compile(r'(<linearGradient id="sky"[^>]*>)(.*?)(</linearGradient>)', re.S)


def night_svg(day, seed):
    """The night of a day picture whose first shape is its sky (a rectangle filled with the gradient "sky")."""
    sky = SKY_RECT.search(day)
    if not sky or not SKY_STOPS.search(day) or "</svg>" not in day:
        return None
    width, height = int(sky.group(1)), int(sky.group(2))
    day = SKY_STOPS.sub(lambda m: m.group(1) + '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/>'
                        % (SKY_TOP, SKY_HORIZON) + m.group(3), day, count=1)
    sky = SKY_RECT.search(day)
    grade = ('<filter id="moonlight" x="0" y="0" width="1" height="1" color-interpolation-filters="sRGB">'
             '<feColorMatrix type="matrix" values="%s"/></filter>' % MOONLIGHT)
    head = day[:sky.end()].replace("</defs>", grade + "</defs>", 1)
    land = day[sky.end():day.rindex("</svg>")]
    # Stars high in the sky, where the land in front leaves them; the same ones for a picture every time.
    rng = random.Random(seed)
    stars = []
    for _ in range(70):
        x, y = rng.uniform(0, width), rng.uniform(0, height * 0.34)
        r, a = rng.choice((0.9, 1.2, 1.6, 2.2)), rng.uniform(0.35, 0.95)
        stars.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#F2EEE4" fill-opacity="%.2f"/>' % (x, y, r, a))
    mx, my, mr = width * rng.uniform(0.62, 0.82), height * rng.uniform(0.09, 0.15), height * 0.045
    moon = ('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#E8EFF4" fill-opacity="0.10"/>'
            '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#E8EFF4"/>'
            '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#2A3654" fill-opacity="0.55"/>'
            % (mx, my, mr * 2.4, mx, my, mr, mx + mr * 0.45, my - mr * 0.2, mr * 0.82))
    return (head + "".join(stars) + moon + '<g filter="url(#moonlight)">' + land + "</g></svg>")


def render_night(svg, png):
    text = night_svg(svg.read_text(encoding="utf-8"), svg.stem)
    if text is None:
        return None  # a picture with no sky of its own has no night; a table that names one finds it missing
    with tempfile.NamedTemporaryFile("w", suffix=".svg", encoding="utf-8", delete=False) as night:
        night.write(text)
    try:
        return render(pathlib.Path(night.name), png)
    finally:
        pathlib.Path(night.name).unlink(missing_ok=True)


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
            work.append((render, svg, png))
        if relative.parts[0] == NIGHT_FOLDER:
            night = png.with_name(png.stem + "_night.png")
            key = f"texture-night{NIGHT_GRADE}:{relative.as_posix()}"
            if stamp.changed(key, svg) or not night.exists():
                work.append((render_night, svg, night))
    errors = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, jobs)) as pool:
        for error in pool.map(lambda job: job[0](*job[1:]), work):
            if error:
                errors.append(error)
    return errors
