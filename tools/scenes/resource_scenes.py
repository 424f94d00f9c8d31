"""Writes the resource maps' scenes (assets/scenes/map_<landscape>.json) from their landscapes: the ground and its
scatter surface, the exit by the start, the landmark, and the scenery that gives each landscape its look, set on
the drawn ground by the terrain's own height field. Run it again after changing a landscape or this file:

    python3 tools/scenes/resource_scenes.py

The output is plain JSON and may be touched up by hand, but a new run overwrites it."""
import json
import math
import pathlib
import random
import runpy
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools"))

from model import resource_map as R  # noqa: E402
from model import terrain  # noqa: E402

NEAR, MIDDLE, FAR = 21, 22, 23  # drawing layers by the distance they are drawn to
CLIMB = 12  # walls the player can climb
FLOOR = 9
SCATTER = 13

TREE = {"collider": {"type": "CapsuleCollider", "Height": 4.0, "Radius": 0.3, "Center": [0, 2.0, 0]},
        "layer": MIDDLE}
ROCK = {"collider": {"type": "SphereCollider", "Radius": 0.45, "Center": [0, 0.3, 0]}, "layer": NEAR}
TUFT = {"collider": None, "layer": NEAR}


def scenery(model, kind, count, scale=(0.85, 1.15), band=None, name=None, near_water=None):
    """`count` copies of a model; `band` (inner, outer) keeps them to a ring of distances from the centre square."""
    return {"model": model, "kind": kind, "count": count, "scale": scale, "band": band, "name": name,
            "near_water": near_water}


LANDSCAPES = {
    "forest": {
        "terrain": "Forest", "fog": (24, 88), "snow": False,
        "landmark": ("Models/Maps/LookoutTower", 30, [4.6, 9.0, 4.6], [0, 4.5, 0], MIDDLE),
        "scenery": [
            scenery("Models/Nature/TreeBirch", TREE, 26),
            scenery("Models/Nature/TreePine", TREE, 22),
            scenery("Models/Nature/TreeOak", TREE, 8),
            scenery("Models/Nature/TreePine", TREE, 34, (1.1, 1.5), band=(43, 52)),
            scenery("Models/Nature/RockB", ROCK, 8),
            scenery("Models/Nature/RockC", ROCK, 6),
            scenery("Models/Props/FallenTrunk", {"collider": {"type": "BoxCollider", "Size": [5.0, 0.8, 0.9],
                                                              "Center": [0, 0.4, 0]}, "layer": NEAR}, 4, (0.4, 0.55)),
            scenery("Models/Nature/GrassTuft", TUFT, 30),
            scenery("Models/Nature/FlowerTuft", TUFT, 16),
        ],
    },
    "quarry": {
        "terrain": "Quarry", "fog": (26, 95), "snow": False,
        "landmark": ("Models/Maps/Headframe", 200, [5.0, 12.0, 4.0], [0, 6.0, 0], FAR),
        "scenery": [
            scenery("Models/Nature/RockA", ROCK, 12, (1.2, 2.4)),
            scenery("Models/Nature/RockB", ROCK, 12, (1.2, 2.6)),
            scenery("Models/Nature/RockD", ROCK, 10, (0.8, 1.6)),
            scenery("Models/Nature/RockC", ROCK, 18, (2.0, 3.4), band=(42, 52)),
            scenery("Models/Maps/RockLedge", {"collider": {"type": "BoxCollider", "Size": [5.0, 2.8, 3.0],
                                                               "Center": [0, 1.4, 0]}, "layer": CLIMB}, 5),
            scenery("Models/Nature/TreePine", TREE, 10, band=(38, 52)),
            scenery("Models/Nature/GrassTuft", TUFT, 20),
        ],
    },
    "snowfield": {
        "terrain": "Snowfield", "fog": (26, 100), "snow": True,
        "landmark": ("Models/Maps/IceSpire", 15, [6.0, 14.0, 6.0], [0, 7.0, 0], FAR),
        "scenery": [
            scenery("Models/Maps/SnowPine", TREE, 26),
            scenery("Models/Maps/SnowPine", TREE, 30, (1.1, 1.5), band=(43, 52)),
            scenery("Models/Nature/RockFrozen", ROCK, 14, (0.9, 1.8)),
            scenery("Models/Nature/RockA", ROCK, 6, (1.2, 2.2)),
        ],
    },
    "lakeshore": {
        "terrain": "Lakeshore", "fog": (26, 95), "snow": False,
        "landmark": ("Models/Maps/Lighthouse", 160, [4.4, 14.0, 4.4], [0, 7.0, 0], FAR),
        "scenery": [
            scenery("Models/Nature/Reeds", TUFT, 18, near_water=(0.85, 1.2)),
            # Fewer than elsewhere: the lake mirrors the trees round it, which costs them twice.
            scenery("Models/Nature/TreeBirch", TREE, 16),
            scenery("Models/Nature/TreeOak", TREE, 6),
            scenery("Models/Nature/TreePine", TREE, 24, (1.1, 1.5), band=(43, 52)),
            scenery("Models/Nature/RockB", ROCK, 8),
            scenery("Models/Nature/GrassTuft", TUFT, 26),
            scenery("Models/Nature/FlowerTuft", TUFT, 16),
        ],
        "dressing": "lake",
    },
    "ruins": {
        "terrain": "Ruins", "fog": (24, 90), "snow": False,
        "landmark": ("Models/Maps/Mill", 10, [8.4, 6.4, 6.4], [0, 2.9, 0], FAR, CLIMB),
        "scenery": [
            scenery("Models/Maps/RuinWall", {"collider": {"type": "BoxCollider", "Size": [4.0, 2.2, 0.7],
                                                          "Center": [0, 1.1, 0]}, "layer": CLIMB}, 14, (1.0, 1.0)),
            scenery("Models/Nature/TreeOak", TREE, 10),
            scenery("Models/Nature/TreeBirch", TREE, 10),
            scenery("Models/Nature/TreePine", TREE, 30, (1.1, 1.5), band=(43, 52)),
            scenery("Models/Nature/RockD", ROCK, 10),
            scenery("Models/Nature/GrassTuft", TUFT, 30),
            scenery("Models/Nature/FlowerTuft", TUFT, 10),
        ],
    },
}

# The ruined camp's ground and scenery serve several places; each stands round a landmark of its own, turned to face
# the path that comes up to it.
for _key, _model, _yaw, _size, _centre in (
        ("ruins_truck", "Models/Maps/SunkenTruck", 110, [2.8, 3.4, 7.6], [0, 1.4, 0.4]),
        ("ruins_station", "Models/Maps/RangerCabin", 150, [6.6, 4.2, 5.0], [0, 2.1, 0]),
        ("ruins_quarantine", "Models/Maps/QuarantineWard", 150, [4.8, 3.0, 7.2], [0, 1.5, 0])):
    LANDSCAPES[_key] = dict(LANDSCAPES["ruins"], landmark=(_model, _yaw, _size, _centre, FAR))


def camera_rig(hidden=(), reaches=()):
    """The follow camera; `hidden` are layers it leaves to other cameras, `reaches` (layer, metres) more cull
    distances."""
    mask = -268435457
    for layer in hidden:
        mask &= ~(1 << layer)
    distances = [0.0] * 32
    distances[NEAR], distances[MIDDLE], distances[FAR] = 30.0, 60.0, 110.0
    for layer, metres in reaches:
        distances[layer] = metres
    return {"name": "CameraRig", "position": [0, 9, -59],
            "components": [{"type": "CameraCtl"},
                           {"type": "SmoothFollow", "distance": 6.0, "height": 4.0, "UseRayTest": True}],
            "children": [{"name": "Main Camera",
                          "components": [{"type": "Camera", "IsMain": True, "Far": 140, "CullingMask": mask,
                                          "Effects": ["FXAA"]},
                                         {"type": "CullDistance", "distances": distances}]}]}


def floor(terrain_name, snow):
    ground = {"type": "MeshRenderer", "Model": f"Models/Terrain/{terrain_name}",
              "Materials": [f"Materials/Maps/{terrain_name}Ground"]}
    both = [ground, {"type": "MeshCollider"}]
    return {"name": "Floor", "children": [
        {"name": "NormalFloor", "layer": FLOOR, "active": not snow, "components": both},
        {"name": "SnowFloor", "layer": FLOOR, "active": snow, "components": both}]}


def placed(name, model, x, y, z, yaw, scale, layer, collider):
    obj = {"name": name, "layer": layer, "position": [round(x, 2), round(y, 3), round(z, 2)],
           "rotation": [0, round(yaw, 1), 0], "components": [{"type": "MeshRenderer", "Model": model}]}
    if scale != 1.0:
        obj["scale"] = round(scale, 2)
    if collider:
        obj["components"].append(dict(collider))
    return obj


def free_spot(land, keep, taken, rng, item):
    """A point for a piece of scenery, clear of the kept spots, paths, water and what stands already."""
    for _ in range(200):
        if item["band"]:
            inner, outer = item["band"]
            t = rng.uniform(-outer, outer)
            d = rng.uniform(inner, outer) * rng.choice((-1, 1))
            x, z = (t, d) if rng.random() < 0.5 else (d, t)
            if max(abs(x), abs(z)) < inner:
                continue
        elif item["near_water"] and land.lake:
            lx, lz, lr, _ = land.lake
            a = rng.uniform(0, 2 * math.pi)
            r = lr * rng.uniform(*item["near_water"])
            x, z = lx + math.cos(a) * r, lz + math.sin(a) * r
        else:
            x, z = rng.uniform(-R.SCATTER_EDGE, R.SCATTER_EDGE), rng.uniform(-R.SCATTER_EDGE, R.SCATTER_EDGE)
        if any(math.hypot(x - a, z - b) < r for a, b, r in keep):
            continue
        if terrain.path_distance(land, x, z) < (1.6 if item["kind"] is TUFT else 2.6):
            continue
        if land.lake and not item["near_water"]:
            if math.hypot(x - land.lake[0], z - land.lake[1]) < land.lake[2] * 1.1:
                continue
        gap = 1.2 if item["kind"] is TUFT else 3.0
        if any(math.hypot(x - a, z - b) < gap for a, b in taken):
            continue
        return x, z
    return None


WATER = 4  # the lake's own layer: it never shows in its own pictures
LAKE_BED = 5  # the ground under the water, drawn only in the water's picture of what lies beneath
LAKE_MIRROR = 6  # a coarse ground and rim forest, drawn only in the water's mirror image
LAKE_RADIUS = 21.0  # metres: the water sheet model's radius before scaling
LAKE_SEEN = 58.0  # metres from the lake's middle within which its surface is drawn; the ground's flat water beyond
# What the water mirrors: the landmark, and a coarse ground and trees of its own. The tufts, the reeds and the
# rocks stay out of the mirror, and only the lake's own bed is seen through it: the whole ground and the trees
# themselves in every picture would cost as much as the view again.
REFLECTED = (1 << FAR) | (1 << LAKE_MIRROR)
# Each tree's stand-in in the mirror (model scale across, model scale up) for its crown's width and height.
MIRRORED_TREES = {"Models/Nature/TreeBirch": (1.2, 1.2), "Models/Nature/TreeOak": (2.2, 1.15),
                  "Models/Nature/TreePine": (1.6, 1.25)}
REFRACTED = 1 << LAKE_BED


def shore_point(land, field, angle, beyond=0.0):
    """Where the ground comes up out of the water along a bearing (degrees) from the lake's centre, or that many
    metres further out."""
    lx, lz, lr, _ = land.lake
    a = math.radians(angle)
    d = lr * 0.8
    while field.sample(lx + math.cos(a) * d, lz + math.sin(a) * d) < 0.0:
        d += 0.1
    d += beyond
    return lx + math.cos(a) * d, lz + math.sin(a) * d


def lake_dressing(land, field, taken):
    """The open water with its mirror, gulls wheeling over it, clouds drifting above, foam in the shallows by the
    path, and an old drying rack on the west bank with a rope down into the water and midges over the reeds."""
    lx, lz, lr, _ = land.lake
    # A little way in under the banks all round, over the terrain's own flat water.
    scale = round((lr * 1.1 + 2.0) / LAKE_RADIUS, 2)
    objects = [
        {"name": "Lake", "layer": WATER, "position": [lx, 0.05, lz], "scale": scale,
         "components": [{"type": "MeshRenderer", "Model": "Models/Nature/LakeSurface",
                         "Materials": ["Materials/Water/Lake"]},
                        {"type": "WaterTest", "ReflectLayers": REFLECTED, "RefractLayers": REFRACTED}]},
        {"name": "Lake Bed", "layer": LAKE_BED,
         "components": [{"type": "MeshRenderer", "Model": f"Models/Terrain/{land.name}Bed",
                         "Materials": [f"Materials/Maps/{land.name}Ground"]}]},
        {"name": "Lake Mirror", "layer": LAKE_MIRROR,
         "components": [{"type": "MeshRenderer", "Model": f"Models/Terrain/{land.name}Mirror",
                         "Materials": [f"Materials/Maps/{land.name}Ground"]}]},
        {"name": "Gull Circle", "position": [lx - 2.0, 7.0, lz], "children": [
            {"name": "Gull A", "template": "Env/Seagull", "position": [4.0, 0.0, 0.0]},
            {"name": "Gull B", "template": "Env/Seagull", "position": [-3.0, 1.0, 2.0]},
            {"name": "Gull C", "template": "Env/Seagull", "position": [0.0, -1.0, -4.0]}]},
        {"name": "Clouds", "position": [lx, 45.0, lz], "scale": 150.0,
         "components": [{"type": "MeshRenderer", "Model": "Models/Nature/FlatDisc",
                         "Materials": ["Materials/Water/Clouds"]},
                        {"type": "UVmovesky", "rate": 0.004}]},
    ]
    # Foam where the shallows meet the south bank, the way in from the start; its streaks run east and west, along
    # that bank, and the bank hides each disc's landward half.
    for i, angle in enumerate((258, 276)):
        x, z = shore_point(land, field, angle, -0.6)
        objects.append({"name": f"Shore Foam {i + 1}", "position": [round(x, 2), 0.12, round(z, 2)], "scale": 3.5,
                        "components": [{"type": "MeshRenderer", "Model": "Models/Nature/FlatDisc",
                                        "Materials": ["Materials/Water/Foam"]},
                                       {"type": "UVmove", "rate": 0.05}]})
    # The rack stands on the bank facing the water (its +z), the rope runs from its ridge pole into the shallows.
    def clear(x, z):
        return all(math.hypot(x - a, z - b) > 2.5 for a, b in taken) and terrain.path_distance(land, x, z) > 2.5

    # The first open spot on the west bank, from the path's side of the water northwards.
    rx, rz = next(p for p in (shore_point(land, field, a, 2.2) for a in range(186, 150, -2)) if clear(*p))
    ry = field.sample(rx, rz)
    yaw = math.degrees(math.atan2(lx - rx, lz - rz))
    taken.append((rx, rz))
    water = -0.25 - ry  # the rope's end, under the surface

    def point(name, x, y, z):
        return {"name": name, "position": [x, round(y, 2), z]}

    objects.append({"name": "Drying Rack", "layer": NEAR, "position": [round(rx, 2), round(ry - 0.05, 3), round(rz, 2)],
                    "rotation": [0, round(yaw, 1), 0],
                    "components": [{"type": "MeshRenderer", "Model": "Models/Props/FishRack"},
                                   {"type": "BoxCollider", "Size": [2.0, 1.5, 0.9], "Center": [0, 0.75, 0]}],
                    "children": [{"name": "Mooring Rope",
                                  "components": [{"type": "LineRenderer", "Width": 0.025, "Color": "#4E3A2A",
                                                  "EndColor": "#4E3A2A"},
                                                 {"type": "Bezier", "controlPoints": [
                                                     "@Drying Rack/Mooring Rope/Start", "@Drying Rack/Mooring Rope/Sag",
                                                     "@Drying Rack/Mooring Rope/End"]}],
                                  "children": [point("Start", 0.8, 1.38, 0.0), point("Sag", 0.9, water * 0.4, 1.7),
                                               point("End", 0.85, water, 3.7)]}]})
    mx, mz = shore_point(land, field, 200, -0.5)
    objects.append({"name": "Midges", "position": [round(mx, 2), 0.9, round(mz, 2)], "components": [
        {"type": "ParticleSystem", "Loop": True, "Rate": 14, "MaxParticles": 40, "Lifetime": [2.0, 3.5],
         "Speed": [0.05, 0.25], "Size": [0.03, 0.05], "Shape": 1, "ShapeRadius": 0.6,
         "ColorOverLife": ["#2C353B00", "#2C353BFF", "#2C353BFF", "#2C353B00"]},
        {"type": "RealTimeParticle"}]})
    return objects


def scene(key, spec):
    ground = runpy.run_path(str(ROOT / "assets/models/Terrain" / (spec["terrain"] + ".py")))
    land, keep, landmark = ground["LAND"], ground["KEEP"], ground["LANDMARK"]
    _, _, field, _ = terrain.build(land)
    rng = random.Random(land.seed)
    objects = [{"name": "RenderSettings", "components": [{"type": "RenderSettings", "FogStart": spec["fog"][0],
                                                          "FogEnd": spec["fog"][1]}]},
               {"name": "Directional light", "rotation": [42, 35, 0],
                "components": [{"type": "Light", "Intensity": 1.0}]},
               camera_rig((LAKE_BED, LAKE_MIRROR), [(WATER, LAKE_SEEN)]) if spec.get("dressing") == "lake" else camera_rig(),
               floor(spec["terrain"], spec["snow"]),
               {"name": "ScatterArea", "layer": SCATTER,
                "components": [{"type": "MeshRenderer", "Model": f"Models/Terrain/{spec['terrain']}Scatter",
                                "enabled": False}, {"type": "MeshCollider"}]}]
    ex, ez = R.EXIT
    objects.append({"name": "MapExit", "template": "Items/MapExit",
                    "position": [ex, round(field.sample(ex, ez), 3), ez], "rotation": [0, 0, 0]})
    objects.append({"name": "TeleportController", "components": [
        {"type": "TeleportController", "TeleportList": ["@MapExit/Exit"], "TeleportEffect": ["@MapExit/Glow"]}]})
    model, yaw, size, centre, layer, *collider_layer = spec["landmark"]
    lx, lz = landmark
    mark = placed("Landmark", model, lx, field.sample(lx, lz) - 0.1, lz, yaw, 1.0,
                  collider_layer[0] if collider_layer else layer,
                  {"type": "BoxCollider", "Size": size, "Center": centre})
    objects.append(mark)
    taken = []
    counts = {}
    for item in spec["scenery"]:
        for _ in range(item["count"]):
            spot = free_spot(land, keep, taken, rng, item)
            if not spot:
                break
            x, z = spot
            taken.append(spot)
            name = item["name"] or item["model"].rsplit("/", 1)[1]
            counts[name] = counts.get(name, 0) + 1
            sink = 0.15 if item["kind"] is TREE else 0.05
            objects.append(placed(name, item["model"], x, field.sample(x, z) - sink, z, rng.uniform(0, 360),
                                  rng.uniform(*item["scale"]), item["kind"]["layer"], item["kind"]["collider"]))
            if spec.get("dressing") == "lake" and item["model"] in MIRRORED_TREES:
                wide, high = MIRRORED_TREES[item["model"]]
                objects[-1]["children"] = [{"name": "Mirror", "layer": LAKE_MIRROR, "scale": [wide, high, wide],
                                            "components": [{"type": "MeshRenderer",
                                                            "Model": "Models/Nature/TreeMirror"}]}]
    if spec.get("dressing") == "lake":
        objects += lake_dressing(land, field, taken)
    # Floating combat texts and in-scene icons hang here, on a world sheet of 2 cm units.
    objects.append({"name": "DamageBoadRoot", "position": [0, 0, 0], "scale": [0.02, 0.02, 0.02]})
    # Last, so the ground it places things on is already there.
    objects.append({"name": "SceneController", "components": [
        {"type": "SceneController"},
        {"type": "SceneMatList", "SceneSnowMatList": [f"Materials/Maps/{spec['terrain']}Ground"],
         "MatData": [{"SnowLevel": 0.0, "SnowColor": "#E8EFF4",
                      "SnowDirection": [0, 1, 0, 0]}],
         "SnowFloor": "@Floor/SnowFloor", "NormalFloor": "@Floor/NormalFloor"}]})
    return {"objects": objects}, counts


def main():
    only = set(sys.argv[1:])
    for key, spec in LANDSCAPES.items():
        if only and key not in only:
            continue
        data, counts = scene(key, spec)
        out = ROOT / "assets/scenes" / f"map_{key}.json"
        out.write_text(json.dumps(data, indent=1) + "\n")
        material = ROOT / "assets/materials/Maps" / f"{spec['terrain']}Ground.json"
        material.parent.mkdir(parents=True, exist_ok=True)
        material.write_text(json.dumps({"material": {"shader": "Diffuse"}}, indent=2) + "\n")
        print(out.relative_to(ROOT), counts)


if __name__ == "__main__":
    main()
