#!/usr/bin/env python3
"""Every NPC the tables can spawn has its template and a baked model holding the clips its actions play: the shared
idle, walk, run and die, and each of its own action rows' clips. Attack and throw clips land their blow at the moment
the skill deals it, the dead hold their last pose and the living loop; the walk and run record the ground speed at
which the feet do not slide.

    python3 tests/tools/npc_content_test.py <content folder>
"""
import csv
import json
import pathlib
import sys

REPO = pathlib.Path(__file__).resolve().parents[2]
DATA = REPO / "data"
SHARED = {"idle": True, "walk": True, "run": True, "die": False}  # clip name: loops
TOLERANCE = 0.06  # seconds between a clip's strike and the skill's moment of effect
PACE_TOLERANCE = 0.12  # share of its speed a kind's steps may be off (the dazed shambler is a little slower)
failures = []


def fail(message):
    failures.append(message)


def rows(name):
    with open(DATA / (name + ".txt"), encoding="utf-8", newline="") as f:
        marked = [r for r in csv.reader(f) if r and r[0] == "*"]
    header = marked[0]
    return [dict(zip(header, r)) for r in marked[1:]]


def clips_of(content, template):
    """The clip records of the model a template's clip player holds, by clip name, or None."""
    path = content / (template + ".json")
    if not path.is_file():
        fail(f"{template}: no template")
        return None
    components = json.loads(path.read_text())["object"]["components"]
    player = next((c for c in components if c["type"] == "ClipPlayer"), None)
    if player is None or not player.get("Clips"):
        fail(f"{template}: no clip player with a clip set")
        return None
    model = content / (player["Clips"] + ".gltf")
    if not model.is_file():
        fail(f"{template}: clip set {player['Clips']} not baked")
        return None
    doc = json.loads(model.read_text())
    return {a["name"]: a.get("extras", {}) for a in doc.get("animations", [])}


def main():
    if len(sys.argv) < 2:
        print("usage: npc_content_test.py <content folder>")
        return 1
    content = pathlib.Path(sys.argv[1])
    actions = {r["ID"]: r for r in rows("ActionData")}
    skills = {r["ID"]: r for r in rows("SkillData")}
    for npc in rows("NpcData"):
        template = "Npc/" + npc["Model"]
        clips = clips_of(content, template)
        if clips is None:
            continue
        for name, loops in SHARED.items():
            clip = clips.get(name)
            if clip is None:
                fail(f"{template}: no '{name}' clip")
            elif clip.get("loop") != loops:
                fail(f"{template}: '{name}' should {'loop' if loops else 'play once'}")
        if "die" in clips and not clips["die"].get("holdsLastPose"):
            fail(f"{template}: the dead do not stay down")
        for name in ("walk", "run"):
            if name in clips and not clips[name].get("speed", 0) > 0:
                fail(f"{template}: '{name}' records no ground speed")
        prefix = npc["ActionIndex"] + "_"
        for name in ("walk", "run"):
            if prefix + name not in actions:
                fail(f"{template}: no {prefix + name} row to time its '{name}' to its pace")
        for action in (a for a in actions.values() if a["ID"].startswith(prefix)):
            clip = clips.get(action["AnimName"])
            if clip is None:
                fail(f"{template}: action {action['ID']} plays '{action['AnimName']}', which the model lacks")
                continue
            length_ms = float(action["AnimDurationTime"])
            if action["AnimName"] in ("walk", "run"):
                # A kind's walk and run are timed to its pace: the clip's ground speed played at that length
                # must be the speed the kind moves at, or its feet slide.
                speed = float(npc["MoveSpeed"]) / 10 / (3 if action["AnimName"] == "walk" else 1)
                pace = clip.get("speed", 0) * clip["length"] * 1000 / length_ms if length_ms > 0 else 0
                if abs(pace - speed) > PACE_TOLERANCE * speed:
                    fail(f"{template}: '{action['AnimName']}' steps at {pace:.2f} m/s, the kind moves at {speed:.2f}")
                continue
            if abs(clip["length"] * 1000 - length_ms) > TOLERANCE * 1000:
                fail(f"{template}: '{action['AnimName']}' lasts {clip['length']} s, its action {length_ms:.0f} ms")
        for skill_id in filter(None, npc["SkillGroup"].split(";")):
            skill = skills[skill_id]
            clip = clips.get(actions.get(prefix + skill["ActionName"], {}).get("AnimName", ""))
            if clip is None or "strike" not in clip:
                fail(f"{template}: skill {skill_id} ({skill['ActionName']}) has no clip with a strike")
                continue
            moment = float(skill["EffTime_0"]) / 1000
            if abs(clip["strike"] - moment) > TOLERANCE:
                fail(f"{template}: skill {skill_id} strikes at {moment} s, its clip at {clip['strike']} s")
    for message in failures:
        print("FAIL:", message)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
