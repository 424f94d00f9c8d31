#!/usr/bin/env python3
"""Every sound the game can play by id has been baked: for each marked row of data/SoundData.txt, the clip
<FullPathName>/<Name> must be in the content folder as .wav or .ogg, or the game plays silence in its place.

    python3 tests/tools/sound_table_test.py <content folder> [sound table]
"""
import csv
import pathlib
import sys

REPO = pathlib.Path(__file__).resolve().parents[2]
TABLE = REPO / "data" / "SoundData.txt"
FORMATS = (".wav", ".ogg")  # what the game's audio loads


def fail(message):
    print(f"FAIL: {message}")
    sys.exit(1)


def clips(table):
    """(id, clip path) for each marked row, the columns found by name in the header (the first marked row)."""
    with open(table, encoding="utf-8", newline="") as f:
        marked = [r for r in csv.reader(f) if r and "*" in r[0]]
    if not marked:
        fail(f"{table} has no header row")
    header = marked[0]
    for column in ("Name", "FullPathName"):
        if column not in header:
            fail(f"{table}: the header has no {column} column")
    name, folder = header.index("Name"), header.index("FullPathName")
    out = []
    for row in marked[1:]:
        if len(row) <= max(name, folder) or not row[name] or not row[folder]:
            fail(f"{table}: row {row[1] if len(row) > 1 else '?'} has no Name or FullPathName")
        out.append((row[1], f"{row[folder].strip('/')}/{row[name]}"))
    if not out:
        fail(f"{table} lists no sounds")
    return out


def main():
    if len(sys.argv) < 2:
        fail("usage: sound_table_test.py <content folder> [sound table]")
    content = pathlib.Path(sys.argv[1])
    table = pathlib.Path(sys.argv[2]) if len(sys.argv) > 2 else TABLE
    if not content.is_dir():
        fail(f"no content folder at {content}")
    missing = [f"{sound_id} ({clip})" for sound_id, clip in clips(table)
               if not any((content / (clip + suffix)).is_file() for suffix in FORMATS)]
    if missing:
        fail(f"sounds in the table with no baked clip in {content}: " + ", ".join(missing))
    print(f"ok: every sound in {table.name} is baked")


if __name__ == "__main__":
    main()
