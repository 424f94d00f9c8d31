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
            # PENDING: the gulls wheeling over the water come with the environment dressing.
            scenery("Models/Nature/Reeds", TUFT, 26, near_water=(0.85, 1.2)),
            scenery("Models/Nature/TreeBirch", TREE, 20),
            scenery("Models/Nature/TreeOak", TREE, 8),
            scenery("Models/Nature/TreePine", TREE, 30, (1.1, 1.5), band=(43, 52)),
            scenery("Models/Nature/RockB", ROCK, 8),
            scenery("Models/Nature/GrassTuft", TUFT, 26),
            scenery("Models/Nature/FlowerTuft", TUFT, 16),
        ],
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


def camera_rig():
    distances = [0.0] * 32
    distances[NEAR], distances[MIDDLE], distances[FAR] = 30.0, 60.0, 110.0
    return {"name": "CameraRig", "position": [0, 9, -59],
            "components": [{"type": "CameraCtl"},
                           {"type": "SmoothFollow", "distance": 6.0, "height": 4.0, "UseRayTest": True}],
            "children": [{"name": "Main Camera",
                          "components": [{"type": "Camera", "IsMain": True, "Far": 140, "CullingMask": -268435457,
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


def scene(key, spec):
    ground = runpy.run_path(str(ROOT / "assets/models/Terrain" / (spec["terrain"] + ".py")))
    land, keep, landmark = ground["LAND"], ground["KEEP"], ground["LANDMARK"]
    _, _, field, _ = terrain.build(land)
    rng = random.Random(land.seed)
    objects = [{"name": "RenderSettings", "components": [{"type": "RenderSettings", "FogStart": spec["fog"][0],
                                                          "FogEnd": spec["fog"][1]}]},
               {"name": "Directional light", "rotation": [42, 35, 0],
                "components": [{"type": "Light", "Intensity": 1.0}]},
               camera_rig(), floor(spec["terrain"], spec["snow"]),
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
