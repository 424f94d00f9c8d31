#!/usr/bin/env python3
"""Checks the shipped tables in data/: the file format, required rows, references between tables, and that every
item can be obtained, every recipe made and every task finished. Also checks the tutorial's layout rules, and that
every weapon, tool, bomb and trap row has its held model. Against the baked content (build/content, or
--content=DIR), every sprite, template, scene, sound, clip, text id and text key that the tables or the game's code
name must exist.
Run: python3 tools/check_data.py [data folder] [--content=DIR] [--assets]. Exits 1 and lists the faults when any is
found; --assets also lists what the tables name."""
import json
import math
import os
import re
import sys

DATA = next((a for a in sys.argv[1:] if not a.startswith("--")),
            os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data"))
faults = []


def fault(msg):
    faults.append(msg)


def records(path):
    """The game's comma-separated reader: quoted cells may span lines, a trailing comma adds no cell."""
    text = open(path, encoding="utf-8").read().replace("\\n", "\n")
    out, row, cur, i, quoted, started = [], [], [], 0, False, False
    n = len(text)
    while i < n:
        c = text[i]
        if quoted:
            if c == '"':
                if i + 1 < n and text[i + 1] == '"':
                    cur.append('"')
                    i += 1
                else:
                    quoted = False
            else:
                cur.append(c)
        elif c == '"' and not cur:
            quoted, started = True, True
        elif c == ",":
            row.append("".join(cur))
            cur = []
            started = True
            if i + 1 >= n or text[i + 1] in "\r\n":
                started = False
        elif c in "\r\n":
            if started or cur:
                row.append("".join(cur))
            if row:
                out.append(row)
            row, cur, started = [], [], False
        else:
            cur.append(c)
            started = True
        i += 1
    if started or cur:
        row.append("".join(cur))
    if row:
        out.append(row)
    return out


def table(name, key="ID"):
    path = os.path.join(DATA, name + ".txt")
    if not os.path.exists(path):
        fault("missing table " + name)
        return {}
    recs = records(path)
    header = None
    rows = {}
    for r in recs:
        if header is None:
            if "*" in r[0]:
                header = r[1:]
            continue
        if not r[0] or "*" not in r[0]:
            continue
        d = dict(zip(header, r[1:]))
        k = d.get(key, "")
        if k in rows:
            fault("%s: duplicate key %s" % (name, k))
            continue
        rows[k] = d
    if header is None:
        fault(name + ": no header")
    return rows


def ival(d, col, default=0):
    v = d.get(col, "")
    if v == "":
        return default
    try:
        return int(v)
    except ValueError:
        fault("not a whole number: %s=%r in row %s" % (col, v, d.get("ID", d.get("Id"))))
        return default


def pairs(text, sep="_"):
    if not text:
        return []
    out = []
    for p in text.split(";"):
        a, b = p.split(sep)
        out.append((int(a), int(b)))
    return out


def ids(text):
    return [int(x) for x in text.split(";")] if text else []


T = {n: table(n) for n in ["ItemData", "MapData", "SceneItemData", "EquipData", "MapBlockData", "ActionData",
                           "SkillData",
                           "EffInfoData", "NpcData", "AIData", "DropData", "BuildingData", "WeatherEffectData",
                           "ChooseMapData", "WeatherData", "UpgradeData", "ExpData", "GameProcessData", "EventData",
                           "TaskInfoData", "ShopData", "MailTextData", "TextData", "LoadingTipsData", "AnalyticsData",
                           "DamageBoardTypeData"]}
T["SoundData"] = table("SoundData", "Id")
ITEM, EQUIP, SCENE, BUILD = T["ItemData"], T["EquipData"], T["SceneItemData"], T["BuildingData"]
I = lambda x: str(x)

# ---------------------------------------------------------------- texts
loc = {}
lp = os.path.join(DATA, "Localization.txt")
lrec = records(lp)
if not lrec or lrec[0][:2] != ["KEY", "English"]:
    fault("Localization: header must be KEY,English")
for r in lrec[1:]:
    if len(r) >= 2:
        if r[0] in loc:
            fault("Localization: duplicate key " + r[0])
        loc[r[0]] = r[1]


def text_ref(ref, where):
    if not ref:
        fault(where + ": empty text")
    elif ref.startswith("#"):
        if not (ref.startswith("#{") and ref.endswith("}")) or ref[2:-1] not in loc:
            fault(where + ": text key %s missing" % ref)


for k in ("100140", "100141"):
    if k not in loc:
        fault("Localization: key %s missing" % k)

# ---------------------------------------------------------------- required rows
need = {"MapData": [998, 999, 600000, 600001], "ChooseMapData": [1, 9, 96, 97, 98, 99],
        "ItemData": [999001, 999002, 999003, 100012, 100011, 100002],
        "SceneItemData": [2002, 9999, 1002, 1003, 1005, 1006, 1007, 1016, 2007],
        "BuildingData": [2001, 2003, 2004, 2007, 9999, 2002], "ShopData": [401], "MailTextData": [1, 6, 9],
        "DamageBoardTypeData": [1], "TaskInfoData": [70001, 70002, 70003, 70004, 70005, 70006],
        "UpgradeData": [50001], "GameProcessData": [1],
        "TextData": [9, 1001, 1002, 1003, 1004, 2001, 2002, 2003, 2004, 2005, 2006, 5001, 5002, 5003, 5004, 5005, 5006,
                     5007, 5008, 5009, 5010, 5011, 6001, 6002, 6003, 6004, 6005, 6006, 7001, 7002, 7003, 7004]
        + list(range(3101, 3106)) + list(range(3201, 3206)) + list(range(3301, 3305)) + [3401, 3402, 3403, 3501, 3502,
        3503, 3601, 3602, 3603, 3701, 3702, 3703] + list(range(3801, 3806)) + list(range(4002, 4028)),
        "LoadingTipsData": list(range(1, 21)), "ExpData": list(range(1, 51)), "WeatherEffectData": list(range(10)),
        "SoundData": [1, 2] + list(range(100, 114)) + [201, 203, 205, 206]}
for tname, want in need.items():
    for w in want:
        if I(w) not in T[tname]:
            fault("%s: required row %s missing" % (tname, w))
if "{0}" not in T["TextData"].get("5008", {}).get("English_Text", ""):
    fault("TextData 5008 must hold {0}")
if list(T["ExpData"].keys()) != [I(i) for i in range(1, 51)]:
    fault("ExpData: rows 1..50 in order")
if (list(T["WeatherData"]) != ["0", "1", "2", "3", "4"]
        or sum(ival(r, "Rate") for r in T["WeatherData"].values()) != 100):
    fault("WeatherData: ids 0-4 in order with rates summing to 100")
for k, r in T["WeatherEffectData"].items():
    for c in ("LightColor", "FogColor"):
        parts = r.get(c, "").split("_")
        if len(parts) != 3 or not all(p.isdigit() and int(p) <= 255 for p in parts):
            fault("WeatherEffectData %s: bad colour %s" % (k, c))
    if not r.get("Skymap1") or not r.get("Skymap2"):
        fault("WeatherEffectData %s: sky maps" % k)
tid = 70001
while I(tid) in T["TaskInfoData"]:
    tid += 1
if tid - 70001 != len(T["TaskInfoData"]):
    fault("TaskInfoData: ids must run from 70001 without gaps")
for k, r in T["SoundData"].items():
    if not r.get("Name") or not r.get("FullPathName"):
        fault("SoundData %s: path" % k)
    if r.get("PanLevel", "0") not in ("0", ""):
        fault("SoundData %s: PanLevel must be 0" % k)
for k in ("1", "2"):
    if T["SoundData"].get(k, {}).get("IsLoop") != "1":
        fault("SoundData %s: music loops" % k)
for k, r in T["MapData"].items():
    if r.get("IsDirectLoad") != "1":
        fault("MapData %s: IsDirectLoad must be 1" % k)
if T["MapData"]["998"].get("MapType") != "3" or T["MapData"]["999"].get("MapType") != "2":
    fault("MapData 998/999 types")

# ---------------------------------------------------------------- items and equipment
for k, r in ITEM.items():
    text_ref(r.get("ItemName", ""), "ItemData %s name" % k)
    text_ref(r.get("Description", ""), "ItemData %s description" % k)
    if not r.get("BackPackIcon"):
        fault("ItemData %s: icon" % k)
    if ival(r, "Stack", 1) < 1 or int(k) <= 0:
        fault("ItemData %s: stack/id" % k)
    itype, sub = ival(r, "ItemType", -1), ival(r, "SubType")
    if itype not in (0, 1):
        fault("ItemData %s: ItemType" % k)
    if itype == 0:
        e = EQUIP.get(k)
        if e is None:
            fault("ItemData %s: equipment without EquipData" % k)
            continue
        if sub in (0, 1, 2, 3, 4) and (ival(r, "Stack", 1) != 1 or ival(e, "Endurance") <= 0):
            fault("ItemData %s: wearing items stack 1 with endurance" % k)
        if sub in (0, 1, 2):
            if ival(e, "Atk") != ival(e, "Def"):
                fault("EquipData %s: armour Atk must equal Def" % k)
            if e.get("EffectVal") and not e["EffectVal"].lstrip("-").isdigit():
                fault("EquipData %s: armour EffectVal is one integer" % k)
        wt = ival(e, "WeaponType")
        if sub == 4 and wt in (1, 2, 3):
            if e.get("BulletId") not in ITEM or ival(e, "WalkSpeed") <= 0 or ival(e, "RecoilAngleMax") <= 0:
                fault("EquipData %s: gun ammo / WalkSpeed / RecoilAngleMax" % k)
        if sub == 5 and wt == 6:
            for a, b in pairs(e.get("EffectVal", "")):
                if a not in (3, 5, 7, 9, 25, 23, 24, 2, 4, 6, 8, 10, 11, 12, 13, 18, 19, 20):
                    fault("EquipData %s: effect %d" % (k, a))
        if sub in (4, 5) and wt in (0, 1, 2, 3, 4, 5) and not e.get("PrefabName"):
            fault("EquipData %s: weapon, tool and bomb need a PrefabName" % k)
        if sub in (0, 1, 2, 3) and not e.get("PrefabName"):
            fault("EquipData %s: clothing and bags need a model" % k)
        if int(k) not in (100001, 100002, 100003, 100004) and ival(e, "ResourceType", -1) != -1:
            fault("EquipData %s: ResourceType -1 on anything but tools" % k)
for k in EQUIP:
    if k not in ITEM:
        fault("EquipData %s: no item" % k)
if ival(EQUIP.get("100012", {}), "Endurance") < 20:
    fault("100012: endurance at least 20")

# Recipes
PRODUCE = {b: ids(BUILD.get(I(b), {}).get("Produce", "")) for b in (2001, 2003, 2004)}
recipe_of = {}
for b, lst in PRODUCE.items():
    if not lst:
        fault("BuildingData %d: empty Produce" % b)
    for iid in lst:
        r = ITEM.get(I(iid))
        if r is None:
            fault("BuildingData %d produces unknown item %d" % (b, iid))
            continue
        if not r.get("Resource") or ival(r, "ProduceTime") < 1:
            fault("ItemData %d: produced without recipe or ProduceTime" % iid)
        recipe_of[iid] = b
for k, r in ITEM.items():
    seen = set()
    for a, b in pairs(r.get("Resource", "")):
        if I(a) not in ITEM:
            fault("ItemData %s: ingredient %d unknown" % (k, a))
        if a in seen:
            fault("ItemData %s: ingredient %d twice" % (k, a))
        seen.add(a)
        if a == 999001 and b != 1:
            fault("ItemData %s: fire counts 1" % k)
    u = ival(r, "Unlock_Id", -1)
    if u != -1 and u not in recipe_of:
        fault("ItemData %s: Unlock_Id %d is not a craftable item" % (k, u))
    if r.get("Resource") and int(k) not in recipe_of:
        fault("ItemData %s: has a recipe but no building makes it" % k)

# ---------------------------------------------------------------- scene objects, buildings, drops
DROP = T["DropData"]


def drop_entries(did):
    r = DROP.get(I(did))
    if r is None:
        return None
    out = []
    for n in range(1, 11):
        iid = ival(r, "itemid%d" % n, -1)
        if iid != -1:
            out.append((iid, ival(r, "imin%d" % n), ival(r, "imax%d" % n), ival(r, "itemdrop%d" % n)))
    return out


for k, r in DROP.items():
    es = drop_entries(k)
    if ival(r, "DropNum") > len([e for e in es if e[3] > 0]) or ival(r, "DropNum") < 1:
        fault("DropData %s: DropNum" % k)
    stacks = 0
    for iid, lo, hi, w in es:
        if I(iid) not in ITEM:
            fault("DropData %s: item %d unknown" % (k, iid))
            continue
        if iid == 999001:
            fault("DropData %s: never drop the campfire" % k)
        if lo < 1 or hi < lo:
            fault("DropData %s: range of %d" % (k, iid))
        if ITEM[I(iid)].get("ItemType") == "0" and hi > 101:
            fault("DropData %s: endurance range above 101 for %d" % (k, iid))
        if ITEM[I(iid)].get("ItemType") == "1":  # the largest draw, split into stacks
            stacks += math.ceil(max(lo, hi - 1) / ival(ITEM[I(iid)], "Stack", 1))
        else:
            stacks += 1
    if stacks > 20:
        fault("DropData %s: a roll may not fit 20 cells" % k)
for k, r in SCENE.items():
    it = ival(r, "ItemType")
    if it == 1:
        if I(ival(r, "ResourceItemId", -1)) not in ITEM or ival(r, "ResourceItemNum") < 1 or ival(r, "MaxHP") < 1:
            fault("SceneItemData %s: resource yield" % k)
    else:
        b = BUILD.get(k)
        if b is None:
            fault("SceneItemData %s: building without BuildingData" % k)
            continue
        bt = ival(b, "BuildingType")
        if ival(r, "MaxHP") == 50:
            fault("SceneItemData %s: MaxHP 50" % k)
        if bt == 3:
            if ival(r, "MaxHP") >= 200:
                fault("SceneItemData %s: box MaxHP below 200" % k)
            if k != "9999" and drop_entries(ival(r, "ResourceItemId", -1)) is None:
                fault("SceneItemData %s: box drop row" % k)
        if bt in (1, 2, 3) and ival(b, "UnlockAnim") not in (1, 2, 3):
            fault("BuildingData %s: UnlockAnim" % k)
        if bt in (1, 2) and ival(b, "AnimTime") <= 0 and b.get("Resource"):
            fault("BuildingData %s: AnimTime" % k)
        if not b.get("Name") or b["Name"].startswith("#") or not b.get("Desc"):
            fault("BuildingData %s: plain name and description" % k)
        for a, n in pairs(b.get("Resource", "")):
            if I(a) not in ITEM:
                fault("BuildingData %s: material %d unknown" % (k, a))
    if k not in ("9999", "2001") and not r.get("PrefabName"):
        fault("SceneItemData %s: template" % k)
for k in BUILD:
    if k not in SCENE:
        fault("BuildingData %s: no scene object" % k)
for sid, ft in ((2003, 2003), (2004, 2004), (2005, 2005), (2007, 2007)):
    if ival(SCENE.get(I(sid), {}), "FunctionType") != ft or SCENE.get(I(sid), {}).get("ItemType") != "0":
        fault("SceneItemData %d: FunctionType %d" % (sid, ft))
if ival(BUILD["2002"], "BuildingType") != 4:
    fault("2002 is an ornament")
# tools against resources
for k, r in SCENE.items():
    if r.get("ItemType") == "1" and ival(r, "FunctionType") in (0, 2):
        rt = ival(r, "FunctionType")
        tools = [e for e in EQUIP.values() if ival(e, "ResourceType", -1) == rt]
        if not any(ival(e, "Atk") > ival(r, "WeaponMinDamage") for e in tools):
            fault("SceneItemData %s: no tool beats WeaponMinDamage" % k)
# defence
best = 0
for slot in ("0", "1", "2"):
    best += max(ival(EQUIP[k], "Atk") for k, r in ITEM.items() if r.get("SubType") == slot and r.get("ItemType") == "0")
best += sum(ival(u, "Eff_Value") for u in T["UpgradeData"].values() if u.get("Effect") == "10")
if best >= 100:
    fault("total defence %d must stay below 100" % best)

# ---------------------------------------------------------------- NPCs
ACT = T["ActionData"]
for a in ("idle", "run", "walk", "die"):
    if a not in ACT:
        fault("ActionData %s missing" % a)
if ACT.get("die", {}).get("AnimWrapMode") != "2" or ACT.get("die", {}).get("NextActionName"):
    fault("ActionData die: hold, no next")
for k, a in ACT.items():
    if a.get("NextActionName") and a["NextActionName"] not in ACT:
        fault("ActionData %s: next %s" % (k, a["NextActionName"]))
    if a.get("SoundID") and a["SoundID"] != "-1" and a["SoundID"] not in T["SoundData"]:
        fault("ActionData %s: sound" % k)
for k, s in T["SkillData"].items():
    text_ref(s.get("Name", ""), "SkillData %s name" % k)
    if ival(s, "CD") <= 0:
        fault("SkillData %s: CD" % k)
    for n in range(3):
        e = ival(s, "EffId_%d" % n, -1)
        if e != -1 and I(e) not in T["EffInfoData"]:
            fault("SkillData %s: effect %d" % (k, e))
    if ival(s, "EffId_0", -1) != -1 and I(ival(s, "EffId_0")) in T["EffInfoData"]:
        if T["EffInfoData"][I(ival(s, "EffId_0"))].get("AreaType") == "6" and ival(s, "TraceDistance") / 100 + 1 > 12:
            fault("SkillData %s: stone reach above 12 m" % k)
for k, n in T["NpcData"].items():
    if I(ival(n, "AIID", -1)) not in T["AIData"]:
        fault("NpcData %s: AI" % k)
    if ival(n, "DropID", -1) != -1 and I(ival(n, "DropID")) not in DROP:
        fault("NpcData %s: drop" % k)
    if ival(n, "Hp") <= 0 or ival(n, "Def") >= 100 or not n.get("Model"):
        fault("NpcData %s: Hp/Def/Model" % k)
    for s in ids(n.get("SkillGroup", "")):
        if I(s) not in T["SkillData"]:
            fault("NpcData %s: skill %d" % (k, s))
        elif n["ActionIndex"] + "_" + T["SkillData"][I(s)]["ActionName"] not in ACT:
            fault("NpcData %s: action for skill %d" % (k, s))
for k, a in T["AIData"].items():
    if ival(a, "ActionMinTime") <= 200 or ival(a, "ReturnDistance") == 0:
        fault("AIData %s: action times / leash" % k)

# ---------------------------------------------------------------- maps and blocks
for k, b in T["MapBlockData"].items():
    for a, n in pairs(b.get("BlockData", ""), ","):
        if I(a) not in SCENE and I(a) not in T["NpcData"]:
            fault("MapBlockData %s: %d unknown" % (k, a))
placed_scene, placed_npc = set(), set()
home_scene = {600000: set(), 600001: set()}
for k, m in T["MapData"].items():
    mt = ival(m, "MapType")
    if mt in (0, 1):
        bn = ival(m, "BlockNum", 1)
        if ival(m, "MapSizeX") % bn or ival(m, "MapSizeY") % bn or not m.get("StartPos") or not m.get("StartAngle"):
            fault("MapData %s: size/blocks/start" % k)
        for col in ("MapResource", "MapMonster"):
            for rec in filter(None, m.get(col, "").split(";")):
                x, y, bid = map(int, rec.split("_"))
                if not (1 <= x <= bn and 1 <= y <= bn) or I(bid) not in T["MapBlockData"]:
                    fault("MapData %s: block %s" % (k, rec))
                    continue
                for a, n in pairs(T["MapBlockData"][I(bid)]["BlockData"], ","):
                    (placed_npc if I(a) in T["NpcData"] and col == "MapMonster" else placed_scene).add(a)
        for col in ("TargetPosItem", "PosItem"):
            for rec in filter(None, m.get(col, "").split(";")):
                parts = list(map(int, rec.split("_")))
                if I(parts[0]) not in SCENE:
                    fault("MapData %s: object %d" % (k, parts[0]))
                placed_scene.add(parts[0])
                if int(k) in home_scene:
                    home_scene[int(k)].add(parts[0])
                half = ival(m, "MapSizeX") * 5
                if abs(parts[1]) * 10 > half * 10 or abs(parts[2]) * 10 > ival(m, "MapSizeY") * 5 * 10:
                    fault("MapData %s: %s outside the map" % (k, rec))
        for col in ("TargetPosMonster", "PosMonster"):
            for rec in filter(None, m.get(col, "").split(";")):
                parts = list(map(int, rec.split("_")))
                if I(parts[0]) not in T["NpcData"]:
                    fault("MapData %s: NPC %d" % (k, parts[0]))
                placed_npc.add(parts[0])
    if not m.get("LoadingPic"):
        fault("MapData %s: loading picture" % k)
HOME_BUILDINGS = {i for i in home_scene[600000] | home_scene[600001] if BUILD.get(I(i), {}).get("BuildingType") in ("1", "2")}
if home_scene[600000] & HOME_BUILDINGS != home_scene[600001] & HOME_BUILDINGS:
    fault("home maps must list the same buildings and blocks")
for k, m in T["MapData"].items():
    if k in ("600000", "600001") and ival(m, "MapType") != 0:
        fault("home map type")
# world map
NODES = T["ChooseMapData"]
for k, n in NODES.items():
    for c in ("DaySceneId", "NightSceneId"):
        if I(ival(n, c, -1)) not in T["MapData"]:
            fault("ChooseMapData %s: %s" % (k, c))
    for l in ids(n.get("LinkMap", "")):
        if I(l) not in NODES or l in (96, 97, 98, 99):
            fault("ChooseMapData %s: link %d" % (k, l))
    for c in ("Res1", "Res2", "Res3"):
        if ival(n, c, -1) != -1 and I(ival(n, c)) not in ITEM:
            fault("ChooseMapData %s: %s" % (k, c))
    for a, b in pairs(n.get("UnlockItem", "")):
        if I(a) not in ITEM:
            fault("ChooseMapData %s: unlock item" % k)
    if abs(ival(n, "PosX")) > 800 or abs(ival(n, "PosZ")) > 400 or not n.get("ModelName"):
        fault("ChooseMapData %s: position/model" % k)
    for k2, n2 in NODES.items():
        if k2 > k and math.hypot(ival(n, "PosX") - ival(n2, "PosX"), ival(n, "PosZ") - ival(n2, "PosZ")) < 10:
            fault("ChooseMapData %s and %s closer than 1 m" % (k, k2))
for b in (96, 97, 98, 99):
    if NODES.get(I(b), {}).get("MapType") != "1":
        fault("ChooseMapData %d: bonus type" % b)
if 9 not in ids(NODES["1"].get("LinkMap", "")) or NODES.get("9", {}).get("MapType", "0") != "0":
    fault("node 1 links to normal node 9")
for t in (2, 3, 4):
    if not any(n.get("MapType") == I(t) for n in NODES.values()):
        fault("no world-map place of type %d" % t)

# ---------------------------------------------------------------- progression, shop, events
for k, u in T["UpgradeData"].items():
    if ival(u, "UnlockType") == 2 and I(ival(u, "UnlockValue")) not in T["UpgradeData"]:
        fault("UpgradeData %s: unlock" % k)
    if not u.get("SkillName") or not u.get("SkillInfo") or not u.get("Skill_Icon"):
        fault("UpgradeData %s: texts/icon" % k)
classes = {}
for u in T["UpgradeData"].values():
    classes.setdefault((u["SkillType"], u["SkillClass"]), []).append(ival(u, "SubClass"))
for c, subs in classes.items():
    if subs != list(range(1, len(subs) + 1)) or len(subs) < 3:
        fault("UpgradeData class %s: levels 1..n, at least 3" % (c,))
for st in ("1", "2"):
    if len([c for c in classes if c[0] == st]) < 5:
        fault("UpgradeData: page %s needs 5 skills" % st)
u1 = T["UpgradeData"]["50001"]
if not (u1["SkillType"] == "1" and u1["SubClass"] == "1" and u1["UnlockType"] == "1"
        and ival(u1, "UnlockValue") <= 1 and ival(u1, "Cost") <= 1000):
    fault("UpgradeData 50001 rules")
if min(int(k) for k, u in T["UpgradeData"].items()
       if u["SkillType"] == "1" and u["SkillClass"] == u1["SkillClass"]) != 50001:
    fault("50001 is the lowest of its class")
for k, e in T["ExpData"].items():
    if ival(e, "Exp") <= 0 or I(ival(e, "FoodId", -1)) not in ITEM or ival(e, "FoodSpeed") < 1:
        fault("ExpData %s" % k)
    if ival(e, "WaterId", -1) != -1 and (I(ival(e, "WaterId")) not in ITEM or ival(e, "WaterSpeed") < 1):
        fault("ExpData %s water" % k)
SHOP = T["ShopData"]
by_type = {}
for k, s in SHOP.items():
    by_type.setdefault(ival(s, "Type"), []).append(s)
    its = pairs(s.get("Item_Id", ""))
    if not its:
        fault("ShopData %s: items" % k)
    for a, b in its:
        if I(a) not in ITEM or a == 999001:
            fault("ShopData %s: item %d" % (k, a))
    if ival(s, "Type") in (5, 7) or (ival(s, "Type") == 1 and its and its[0][0] not in (999002, 999003)):
        if I(ival(s, "Mail_Id", 1)) not in T["MailTextData"]:
            fault("ShopData %s: mail" % k)
    if ival(s, "Type") in (5, 6) and (ival(s, "Cost_Type") not in (1, 2) or not s.get("Icon_ID")):
        fault("ShopData %s: cost/icon" % k)
for t, n in ((5, 8), (6, 8), (1, 7), (7, 3)):
    if len(by_type.get(t, [])) < n:
        fault("ShopData: type %d needs %d rows" % (t, n))
if len(by_type.get(1, [])) != 7:
    fault("ShopData: exactly seven daily rows")
if len(pairs(SHOP["401"].get("Item_Id", ""))) != 1 or SHOP["401"].get("Cost_Type") != "2":
    fault("ShopData 401: one item, diamonds")
EV = T["EventData"]
if len([e for e in EV.values() if e.get("EventClass") == "1" and ival(e, "Chance") > 0]) < 3:
    fault("EventData: three always-possible events")
for k, e in EV.items():
    if e.get("EventClass") != "1" and ival(e, "Trig_Type") in (0, 4):
        fault("EventData %s: trigger" % k)
    if ival(e, "Trig_Type") == 2 and I(ival(e, "Trig_Value")) not in NODES:
        fault("EventData %s: target node" % k)
    for side in ("Yes", "No"):
        for n in (1, 2):
            if ival(e, "%s_Eff%d" % (side, n)) == 1 and I(ival(e, "%s_Item%d" % (side, n))) not in ITEM:
                fault("EventData %s: item" % k)
for k in T["LoadingTipsData"]:
    if not T["LoadingTipsData"][k].get("TIPS"):
        fault("LoadingTipsData %s empty" % k)

# ---------------------------------------------------------------- obtainability
# Trees need an axe and rock a pickaxe that beats the object's minimum damage, so gathering waits for the tools.
# The strict pass leaves out the shop's mail goods and boosters: everything must be reachable by playing.
def reachable(with_shop):
    got = {100012}
    gated = []
    for iid in placed_scene:
        s = SCENE.get(I(iid), {})
        if s.get("ItemType") == "1":
            rt = ival(s, "FunctionType")
            if rt in (0, 2):
                gated.append((rt, ival(s, "WeaponMinDamage"), ival(s, "ResourceItemId")))
            else:
                got.add(ival(s, "ResourceItemId"))
        elif BUILD.get(I(iid), {}).get("BuildingType") == "3":
            got.update(e[0] for e in drop_entries(ival(s, "ResourceItemId")) or [] if e[3] > 0)
    for nid in placed_npc:
        d = ival(T["NpcData"][I(nid)], "DropID", -1)
        if d != -1:
            got.update(e[0] for e in drop_entries(d) if e[3] > 0)
    for s in SHOP.values():
        if ival(s, "Type") in ((0, 1, 5, 6, 7) if with_shop else (1, 7)):
            got.update(a for a, b in pairs(s.get("Item_Id", "")))
    for t in T["TaskInfoData"].values():
        got.add(ival(t, "RewardItem"))
    for e in EV.values():
        for side in ("Yes", "No"):
            for n in (1, 2):
                if ival(e, "%s_Eff%d" % (side, n)) == 1 and ival(e, "%s_Value%d" % (side, n)) > 0:
                    got.add(ival(e, "%s_Item%d" % (side, n)))
    made = set()
    changed = True
    while changed:
        changed = False
        for rt, minimum, yield_item in gated:
            if yield_item not in got and any(
                    ival(EQUIP[I(t)], "ResourceType", -1) == rt and ival(EQUIP[I(t)], "Atk") > minimum
                    for t in got if I(t) in EQUIP):
                got.add(yield_item)
                changed = True
        for iid, b in recipe_of.items():
            if iid in made:
                continue
            r = ITEM[I(iid)]
            ing = [a for a, n in pairs(r["Resource"])]
            ok = all(a in got or (a == 999001 and 999001 in made) for a in ing)
            u = ival(r, "Unlock_Id", -1)
            if ok and (u == -1 or u in made):
                made.add(iid)
                got.add(iid)
                changed = True
    return got, made


got, made = reachable(True)
strict, _ = reachable(False)
for k in ITEM:
    if int(k) in got and int(k) not in strict:
        fault("item %s is only to be had from the shop" % k)
for k in ITEM:
    if int(k) not in got and int(k) not in made:
        fault("item %s can not be obtained" % k)
for iid in recipe_of:
    if iid not in made:
        fault("recipe %d can not be made" % iid)
for k, b in BUILD.items():
    for a, n in pairs(b.get("Resource", "")):
        if a not in got:
            fault("building %s: material %d unobtainable" % (k, a))
for k, n in NODES.items():
    for a, c in pairs(n.get("UnlockItem", "")):
        if a not in got:
            fault("node %s: unlock item unobtainable" % k)
zombies = [n for n in placed_npc if T["NpcData"][I(n)].get("Type") == "1"]
for k, t in T["TaskInfoData"].items():
    tt, item = ival(t, "TaskType"), ival(t, "TaskItem")
    if (ival(t, "TaskValue") < 1 or I(ival(t, "RewardItem")) not in ITEM or ival(t, "RewardValue") < 1
            or not t.get("TaskInfo")):
        fault("TaskInfoData %s: value/reward/text" % k)
    if tt == 1 and item not in got:
        fault("TaskInfoData %s: item %d unobtainable" % (k, item))
    if tt == 2 and not zombies:
        fault("TaskInfoData %s: no zombies" % k)
    if tt == 3:
        s = SCENE.get(I(item), {})
        if (ival(s, "FunctionType") != item or I(item) not in BUILD or item not in home_scene[600000]
                or ival(t, "TaskValue") != 1):
            fault("TaskInfoData %s: building %d" % (k, item))
    if tt not in (1, 2, 3):
        fault("TaskInfoData %s: type" % k)

# ---------------------------------------------------------------- the tutorial
home = T["MapData"]["600000"]
objs = [o for o in (list(map(int, r.split("_"))) for r in home["TargetPosItem"].split(";")) if I(o[0]) in SCENE]
box = [o for o in objs if SCENE[I(o[0])].get("FunctionType") == "3001" and SCENE[I(o[0])].get("ItemType") == "0"]
trees = [o for o in objs if SCENE[I(o[0])].get("ItemType") == "1" and SCENE[I(o[0])].get("FunctionType") == "0"]
store = [o for o in objs if SCENE[I(o[0])].get("FunctionType") == "2007"]
if not box or not trees or not store:
    fault("600000: box, tree and storehouse site")
else:
    bx = box[0]
    tree = min(trees, key=lambda o: math.hypot(o[1] - bx[1], o[2] - bx[2]))
    for o in objs:
        for c in (bx, tree):
            if o is not c and math.hypot(o[1] - c[1], o[2] - c[2]) < 80:
                fault("600000: object %d within 8 m of %d" % (o[0], c[0]))
    sp = list(map(int, home["StartPos"].split(";")))
    if math.hypot(sp[0] - bx[1], sp[2] - bx[2]) <= 30:
        fault("600000: start within 3 m of the box")
    bs, bb = SCENE[I(bx[0])], BUILD[I(bx[0])]
    if not (ival(bs, "MaxHP") < 200 and bb.get("BuildingType") == "3" and not bb.get("Resource")
            and bb.get("UnlockAnim") == "3" and ival(bb, "AnimTime") > 0):
        fault("tutorial box rows")
    es = drop_entries(ival(bs, "ResourceItemId"))
    dr = DROP[bs["ResourceItemId"]]
    if ival(dr, "DropNum") != len(es) or any(e[3] <= 0 or e[1] != e[2] for e in es):
        fault("tutorial box drop must be certain")
    loot = {}
    for iid, lo, hi, w in es:
        loot[iid] = loot.get(iid, 0) + (1 if ITEM[I(iid)]["ItemType"] == "0" else lo)
    axe = [i for i in PRODUCE[2001] if ival(ITEM[I(i)], "Unlock_Id", -1) == -1][0]
    if 100011 not in loot or any(EQUIP.get(I(i), {}).get("ResourceType", "-1") != "-1" for i in loot):
        fault("tutorial box gives 100011 and no tool")
    ae = EQUIP[I(axe)]
    if ae.get("ResourceType") != "0" or 999001 in dict(pairs(ITEM[I(axe)]["Resource"])):
        fault("first hand recipe must be an axe without fire")
    ts = SCENE[I(tree[0])]
    if ival(ae, "Atk") <= ival(ts, "WeaponMinDamage") or ival(ae, "Endurance") <= ival(ts, "MaxHP") / ival(ae, "Atk"):
        fault("tutorial axe against the tree")
    for a, n in pairs(ITEM[I(axe)]["Resource"]):
        if loot.get(a, 0) < n:
            fault("tutorial box lacks axe ingredient %d" % a)
        loot[a] = loot.get(a, 0) - n
    tasks = [T["TaskInfoData"][I(70001 + i)] for i in range(6)]
    if not (tasks[0]["TaskType"] == "1" and ival(tasks[0], "TaskItem") == axe and tasks[0]["TaskValue"] == "1"):
        fault("70001: collect the axe")
    if not (tasks[1]["TaskType"] == "1" and ival(tasks[1], "TaskItem") == ival(ts, "ResourceItemId")
            and ival(tasks[1], "TaskValue") <= ival(ts, "ResourceItemNum")):
        fault("70002: collect one tree's wood")
    if not (tasks[2]["TaskType"] == "2" and tasks[2]["TaskValue"] == "1"):
        fault("70003: one kill")
    for t in tasks[4:6]:
        if t["TaskType"] != "1" or ival(t, "TaskItem") not in PRODUCE[2001]:
            fault("70005/70006 ask for hand-crafted items")
    made_tut = {axe}

    def afford(pack):
        for i in PRODUCE[2001]:
            r = ITEM[I(i)]
            u = ival(r, "Unlock_Id", -1)
            if u != -1 and u not in made_tut:
                continue
            if all(a != 999001 and pack.get(a, 0) >= n for a, n in pairs(r["Resource"])):
                return i
        return None

    pack = {k: v for k, v in loot.items() if v > 0 and k != 100011}
    for step, add in (("15", [tasks[0]]), ("19", [tasks[1]]), ("21", [tasks[2]])):
        for t in add:
            if t["RewardItem"] not in ("999002", "999003"):
                pack[ival(t, "RewardItem")] = pack.get(ival(t, "RewardItem"), 0) + ival(t, "RewardValue")
        if step == "19":
            pack[ival(ts, "ResourceItemId")] = pack.get(ival(ts, "ResourceItemId"), 0) + ival(ts, "ResourceItemNum")
        a = afford(pack)
        if a:
            fault("tutorial step %s: recipe %d affordable" % (step, a))
    for a, n in pairs(BUILD["2007"].get("Resource", "")):
        if pack.get(a, 0) < n:
            fault("storehouse material %d not in the pack at step 24" % a)
    if len(pack) + 1 > 10:
        fault("tutorial pack over 10 cells")
    mons = [list(map(int, r.split("_"))) for r in home.get("TargetPosMonster", "").split(";") if r]
    if not mons or T["NpcData"][I(mons[0][0])].get("Type") != "1" or home.get("MapMonster"):
        fault("600000: first NPC a zombie, no other")
    else:
        lock = ival(T["AIData"][T["NpcData"][I(mons[0][0])]["AIID"]], "LockDistance") / 10
        for c in (bx, tree, [0, sp[0], sp[2]]):
            if math.hypot(mons[0][1] - c[1], mons[0][2] - c[2]) < lock + 60:
                fault("600000: the zombie would notice the player at %d" % c[0])
    if (ival(SCENE.get("2007", {}), "MaxHP", 99) > 49 or BUILD["2007"].get("BuildingType") != "1"
            or BUILD["2007"].get("UnlockAnim") != "3"):
        fault("storehouse site rows")
    # The tutorial aims the camera at the camp gate, at (23.25, 27.73) m.
    if (not (232.5 < ival(home, "MapSizeX") * 5 and 277.3 < ival(home, "MapSizeY") * 5)
            or ival(home, "MapSizeX") < 600):
        fault("600000 must contain the exit point")

# ---------------------------------------------------------------- scenes and templates the maps need
ASSETS = os.path.join(DATA, "..", "assets")


def asset_json(folder, name):
    path = os.path.join(ASSETS, folder, name + ".json")
    try:
        return json.load(open(path, encoding="utf-8"))
    except (OSError, ValueError):
        return None


def entry_components(entry):
    return {c.get("type"): c for c in entry.get("components", [])}


def child_entry(entry, path):
    """The entry at a path of names below an entry, looking through template instances."""
    for name in path:
        kids = list(entry.get("children", []))
        if entry.get("template"):
            t = asset_json("templates", entry["template"])
            kids += t["object"].get("children", []) if t else []
        entry = next((k for k in kids if k.get("name") == name), None)
        if entry is None:
            return None
    return entry


def renderer_materials(entry):
    out = [m for c in entry.get("components", []) if c.get("type") == "MeshRenderer" for m in c.get("Materials", [])]
    for k in entry.get("children", []):
        out += renderer_materials(k)
    return out


# Every scene object placed on a map, by its rows, has a template whose root carries the component it needs.
building_materials = {}
for sid in sorted(placed_scene | {2002}):
    s = SCENE.get(I(sid))
    if not s or not s.get("PrefabName"):
        continue
    t = asset_json("templates", "SceneItemPrefab/" + s["PrefabName"])
    if not t:
        fault("SceneItemPrefab/%s: no template" % s["PrefabName"])
        continue
    root = t["object"]
    comps = entry_components(root)
    b = BUILD.get(I(sid), {})
    if s["ItemType"] == "1":
        r = comps.get("ResourceItemObj")
        need = {"0": ("SubObj", "SubObj2"), "3": ("SubObj",)}.get(s["FunctionType"], ())
        if not r or not r.get("MatArray") or any(not r.get(f) for f in need):
            fault("SceneItemPrefab/%s: ResourceItemObj with MatArray %s" % (s["PrefabName"], " ".join(need)))
        continue
    kind = "SceneFireObj" if sid == 2002 else "BoxObj" if b.get("BuildingType") == "3" else "BuildingItemObj"
    c = comps.get(kind)
    if not c or not c.get("RenderList"):
        fault("SceneItemPrefab/%s: %s with a RenderList" % (s["PrefabName"], kind))
        continue
    if s["FunctionType"] in ("2003", "2004") and not c.get("BuildingCamPos"):
        fault("SceneItemPrefab/%s: a workshop needs BuildingCamPos" % s["PrefabName"])
    if b.get("BuildingType") == "1":
        for m in renderer_materials(root):
            if building_materials.setdefault(m, s["PrefabName"]) != s["PrefabName"]:
                fault("%s and %s share material %s" % (building_materials[m], s["PrefabName"], m))

def renderer_models(entry):
    out = [c["Model"] for c in entry.get("components", []) if c.get("type") == "MeshRenderer" and c.get("Model")]
    for k in entry.get("children", []):
        out += renderer_models(k)
    return out


# Every weapon, tool, bomb and trap row has a held model: a template whose root carries the weapon component (a
# gun's with its flash and shells), tinting the very material its model is drawn with, and a model source.
for k, e in EQUIP.items():
    if not e.get("PrefabName") or ITEM.get(k, {}).get("SubType") not in ("4", "5"):
        continue
    name = "WeaponPrefab/" + e["PrefabName"]
    t = asset_json("templates", name)
    if not t:
        fault("%s: no template for item %s" % (name, k))
        continue
    gun = e.get("WeaponType") in ("1", "2", "3")
    c = entry_components(t["object"]).get("WeaponGunObj" if gun else "WeaponBaseObj")
    if not c or (gun and not (c.get("MuzzleFlash") and c.get("BulletShells"))):
        fault("%s: %s on the root" % (name, "WeaponGunObj with MuzzleFlash and BulletShells" if gun else
                                      "WeaponBaseObj"))
        continue
    if not c.get("WeaponMat") or c["WeaponMat"] not in renderer_materials(t["object"]):
        fault("%s: WeaponMat is not a material its model is drawn with" % name)
    models = renderer_models(t["object"])
    if not models:
        fault("%s: no model drawn" % name)
    for m in models:
        if not m.startswith("Models/") or not os.path.exists(os.path.join(ASSETS, "models", m[7:] + ".py")):
            fault("%s: no model source for %s" % (name, m))


def button_sounds(node):
    """The sound ids that the button sound components under a template node name (the plain tap when unset)."""
    if isinstance(node, list):
        return [i for n in node for i in button_sounds(n)]
    if not isinstance(node, dict):
        return []
    own = [str(node.get("AudioId", 201))] if node.get("type") == "UIPlaySoundTool" else []
    return own + [i for v in node.values() for i in button_sounds(v)]


# Every button's sound is a row of the sound table.
for folder, _, names in sorted(os.walk(os.path.join(ASSETS, "templates"))):
    for n in sorted(names):
        if n.endswith(".json"):
            t = json.load(open(os.path.join(folder, n), encoding="utf-8"))
            for i in button_sounds(t):
                if i not in T["SoundData"]:
                    fault("%s: button sound %s has no SoundData row" % (n[:-5], i))
for k, m in T["MapData"].items():
    # the home maps and the title are built; the world map and the resource maps come with their own scenes later
    if ival(m, "MapType") in (0, 3) and not os.path.exists(os.path.join(ASSETS, "scenes", m["SceneName"] + ".json")):
        fault("MapData %s: no scene %s" % (k, m["SceneName"]))
    # a night picture is baked from its day picture, whose sky (a rectangle filled with the gradient "sky") it redraws
    pic = m.get("LoadingPic", "")
    day_pic = re.sub(r"_night$", "", pic)
    day_svg = os.path.join(ASSETS, "textures", "LightMap", day_pic + ".svg")
    if day_pic and not os.path.exists(day_svg):
        fault("MapData %s: no loading picture %s" % (k, pic))
    elif day_pic != pic:
        with open(day_svg, encoding="utf-8") as f:
            day = f.read()
        if not re.search(r'<rect width="\d+" height="\d+" fill="url\(#sky\)"/>', day) or 'id="sky"' not in day:
            fault("MapData %s: %s has no sky to make %s of" % (k, day_pic, pic))


def inside(poly, x, z):
    hit = False
    for (ax, az), (bx, bz) in zip(poly, poly[1:] + poly[:1]):
        if (az > z) != (bz > z) and x < ax + (z - az) * (bx - ax) / (bz - az):
            hit = not hit
    return hit


# The first home map as the tutorial walks it: its exit, its fence and the way to the storehouse site.
if "600000" in T["MapData"] and box and trees and store:
    scene = asset_json("scenes", home["SceneName"]) or {"objects": []}
    roots = {o.get("name"): o for o in scene["objects"]}
    tc = next((entry_components(o)["TeleportController"] for o in scene["objects"]
               if "TeleportController" in entry_components(o)), None)
    exit_ok = False
    if tc and tc.get("TeleportList"):
        path = tc["TeleportList"][0].lstrip("@").split("/")
        e = child_entry(roots.get(path[0], {}), path[1:]) if path[0] in roots else None
        if e is not None:
            ec = entry_components(e)
            top = roots[path[0]].get("position", [0, 0, 0])
            here = [a + b for a, b in zip(top, e.get("position", [0, 0, 0]))] if len(path) > 1 else top
            sphere = ec.get("SphereCollider", {})
            exit_ok = ("TeleportPointTriggerType" in ec and sphere.get("IsTrigger") and sphere.get("Radius", 0.5) < 3
                       and math.hypot(here[0] - 23.25, here[2] - 27.73) < 1.5)
    if not exit_ok:
        fault("600000: TeleportList entry 0 must be a trigger exit under 3 m at (23.25, 27.73)")
    fence = asset_json("templates", "Items/LockArea1")
    if not fence:
        fault("Items/LockArea1: no fence")
    else:
        ends = []
        for side in fence["object"].get("children", []):
            bc = entry_components(side).get("BoxCollider")
            if not bc:
                continue
            x, _, z = side.get("position", [0, 0, 0])
            yaw = math.radians(side.get("rotation", [0, 0, 0])[1])
            half = bc["Size"][2] / 2
            ends.append((x - math.sin(yaw) * half, z - math.cos(yaw) * half))
        poly = [(round(a, 1), round(b, 1)) for a, b in ends]
        fx = lambda o: (o[1] / 10, o[2] / 10)
        for what, o in (("start", [0, sp[0], sp[2]]), ("box", bx), ("tree", tree)):
            if len(poly) < 3 or not inside(poly, *fx(o)):
                fault("600000: the fence must enclose the %s" % what)
        for what, o in (("first NPC", mons[0] if mons else None), ("storehouse site", store[0])):
            if o and len(poly) >= 3 and inside(poly, *fx(o)):
                fault("600000: the %s must lie outside the fence" % what)
    # Arrival at the site is measured to its origin: a capsule of 0.4 m must get within 2 m of it.
    st = asset_json("templates", "SceneItemPrefab/" + SCENE[I(store[0][0])]["PrefabName"])
    for k in (st["object"].get("children", []) if st else []):
        bc = entry_components(k).get("BoxCollider")
        if bc:
            cx, _, cz = bc.get("Center", [0, 0, 0])
            sx, _, sz = bc["Size"]
            # inside the box grown by the capsule, the nearest way out along x or z
            reach = max(0.0, min(sx / 2 + 0.4 - abs(cx), sz / 2 + 0.4 - abs(cz)))
            if reach >= 2.0:
                fault("600000: the storehouse site's collider keeps the player %.1f m from its origin" % reach)
    bn = ival(home, "BlockNum", 1)
    bsx, bsy = ival(home, "MapSizeX") // bn, ival(home, "MapSizeY") // bn
    block = lambda x, z: ((x + ival(home, "MapSizeX") // 2) // bsx, (z + ival(home, "MapSizeY") // 2) // bsy)
    sb, bb2 = block(sp[0], sp[2]), block(bx[1], bx[2])
    if abs(sb[0] - bb2[0]) > 1 or abs(sb[1] - bb2[1]) > 1:
        fault("600000: the box must lie in the start's block or a neighbour")
if T["GameProcessData"].get("1", {}).get("DayTime") != "1":
    fault("GameProcessData 1: DayTime 1")

# ---------------------------------------------------------------- what the tables and the code name
# Each name, as the game looks it up: a sprite by name, a sound by its path, an animation clip by name, any other
# asset by its path without extension.
named = set()
for r in ITEM.values():
    named.add("sprite " + r["BackPackIcon"])
for k, e in EQUIP.items():
    if e.get("PrefabName"):
        sub = ITEM[k]["SubType"]
        named.add(("Model/" if sub in "0123" else "WeaponPrefab/") + e["PrefabName"])
for s in SCENE.values():
    if s.get("PrefabName"):
        named.add("SceneItemPrefab/" + s["PrefabName"])
for n in T["NpcData"].values():
    named.add("Npc/" + n["Model"])
for n in NODES.values():
    named.add("MapItemObj/" + n["ModelName"])
for m in T["MapData"].values():
    named.add("scene " + m["SceneName"])
    named.add("LightMap/" + m["LoadingPic"])
for w in T["WeatherEffectData"].values():
    named.add("skymap/" + w["Skymap1"])
    named.add("skymap/" + w["Skymap2"])
for u in T["UpgradeData"].values():
    named.add("sprite " + u["Skill_Icon"])
for s in SHOP.values():
    named.add("sprite " + s["Icon_ID"])
for s in T["SoundData"].values():
    named.add("sound " + s["FullPathName"] + "/" + s["Name"])
for a in ACT.values():
    named.add("clip " + a["AnimName"])

if "--assets" in sys.argv:
    print("\n".join(sorted(named)))


def code_names(root):
    """What the game's C++ names by literal: resource paths, sprites, table text and sound ids, text keys. Returns
    (name, where) pairs; names are in the form above, or "text N", "sound N", "key K"."""
    out = []
    ints = {}  # constant name -> values, for ids handed to the lookups through a named constant
    files = []
    for base in ("game", "app"):
        for folder, _, names in os.walk(os.path.join(root, base)):
            files += [os.path.join(folder, n) for n in names if n.endswith((".cpp", ".h"))]
    sources = {}
    for f in sorted(files):
        text = open(f, encoding="utf-8").read()
        # comments hold examples, not names the game looks up
        text = re.sub(r"//[^\n]*", "", text)
        sources[os.path.relpath(f, root)] = text
        for m in re.finditer(r"\b(k\w+)\s*=\s*(-?\d+)\s*;", text):
            ints.setdefault(m.group(1), set()).add(int(m.group(2)))
    folders = "|".join(["Animators", "Data", "Env", "Items", "LightMap", "MapItemObj", "Material", "Materials",
                        "Model", "Models", "Npc", "PlayerRoot", "SceneItemPrefab", "Scenes", "Shaders", "Sounds",
                        "Sprites", "Styles", "Texture", "UI", "UIRoot", "WeaponPrefab", "skymap"])
    for where, text in sources.items():
        for m in re.finditer(r'"((?:%s)/[A-Za-z0-9_./]*[A-Za-z0-9_])"' % folders, text):
            out.append((m.group(1), where))
        for m in re.finditer(r'UIPathData UIInfo::\w+\("([^"]+)"', text):
            out.append(("window " + m.group(1), where))
        for m in re.finditer(r'SetSpriteName\("([^"]+)"\)', text):
            out.append(("sprite " + m.group(1), where))
        for m in re.finditer(r'\bk\w*(?:Icon|Pic|Sprite)\w*(?<!Folder)(?<!Prefix)\s*=\s*"([^"/]+)"', text):
            out.append(("sprite " + m.group(1), where))
        for m in re.finditer(r'"#\{(\w+)\}"', text):
            out.append(("key " + m.group(1), where))
        for kind, calls, names in (("text", r"GetTextById|TextDataById", r"k(?:Text\w*|\w*Text)"),
                                   ("sound", r"PlaySound\w*|GetSoundDataById", r"k(?:Sound\w*|\w*(?:Sound|Music))")):
            for m in re.finditer(r"\b(?:%s)\(\s*(?:\w+::)*(\w+)" % calls, text):
                arg = m.group(1)
                for v in ([int(arg)] if arg.isdigit() else sorted(ints.get(arg, ()))):
                    out.append(("%s %d" % (kind, v), where))
            for m in re.finditer(r"\b(%s)\s*=\s*(\d+)\s*;" % names, text):
                out.append(("%s %s" % (kind, m.group(2)), where))
    return out


def new_window(path):
    """Where a window is looked for first: "A/B" at "UI/A/New/B"."""
    head, _, tail = ("UI/" + path).rpartition("/")
    return head + "/New/" + tail


def content_has(content, path):
    folder, stem = os.path.split(os.path.join(content, path))
    if not os.path.isdir(folder):
        return False
    return any(os.path.splitext(n)[0] == stem or n == stem for n in os.listdir(folder))


# Checked against the baked content (the build's content folder): every name above exists as the game ships it.
REPO = os.path.join(DATA, "..")
CONTENT = next((a.split("=", 1)[1] for a in sys.argv[1:] if a.startswith("--content=")), None)
if CONTENT is not None and not os.path.isdir(CONTENT):
    fault("no content folder " + CONTENT)
CONTENT = CONTENT or os.path.join(REPO, "build", "content")
wanted = []
if os.path.isdir(CONTENT):
    index = json.load(open(os.path.join(CONTENT, "Sprites", "index.json"), encoding="utf-8"))
    sprites = {s["name"] for s in index["sprites"]}
    clips = set()
    for folder, _, names in os.walk(os.path.join(CONTENT, "Models")):
        for n in names:
            if n.endswith(".gltf"):
                model = json.load(open(os.path.join(folder, n), encoding="utf-8"))
                clips.update(a.get("name", "") for a in model.get("animations", []))
    wanted = [(n, "tables") for n in sorted(named)]
    if os.path.isdir(os.path.join(REPO, "game")):
        wanted += code_names(REPO)
        # materials the renderer makes itself rather than loads
        shader = open(os.path.join(REPO, "engine", "render", "Shader.cpp"), encoding="utf-8").read()
        built_in = set(re.findall(r'\{"(Material/\w+)", "#define', shader))
        wanted = [(n, w) for n, w in wanted if n not in built_in]
    for name, where in wanted:
        kind, _, rest = name.partition(" ")
        if not rest:
            ok = content_has(CONTENT, name)
        elif kind == "sprite":
            ok = rest in sprites
        elif kind == "scene":
            ok = content_has(CONTENT, "Scenes/" + rest)
        elif kind == "sound":
            ok = content_has(CONTENT, rest) if not rest.isdigit() else rest in T["SoundData"]
        elif kind == "clip":
            ok = rest in clips
        elif kind == "window":
            ok = content_has(CONTENT, new_window(rest)) or content_has(CONTENT, "UI/" + rest)
        elif kind == "text":
            ok = rest in T["TextData"]
        else:  # a text key
            ok = rest in loc
        if not ok:
            fault("%s names %s, which is not shipped" % (where, name))

if faults:
    print("\n".join(faults))
    print("%d faults" % len(faults))
    sys.exit(1)
print("data check: %d tables, %d items, %d recipes, all references resolve" % (len(T), len(ITEM), len(recipe_of))
      + (", %d names found in the content" % len({n for n, _ in wanted}) if os.path.isdir(CONTENT) else ", content not checked"))
