#!/usr/bin/env python3
"""Bakes one small sound through the sound baker and checks what the game will load: a 16-bit mono PCM WAV at
44.1 kHz, within full scale, that starts and ends in silence (no click when it starts or stops); and a sound baked
before whose source is gone is not left behind for the game to play."""
import pathlib
import shutil
import struct
import sys
import tempfile

REPO = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(REPO / "tools" / "bake"))

import bake  # noqa: E402
import sounds  # noqa: E402

SOURCE = "ui_tap"
EDGE_SAMPLES = 32         # the first and last samples looked at
EDGE_LIMIT = 0.01         # of full scale: anything louder at an edge is heard as a click
JUMP_LIMIT = 0.02         # largest step between neighbouring edge samples


def fail(message):
    print(f"FAIL: {message}")
    sys.exit(1)


def main():
    with tempfile.TemporaryDirectory() as folder:
        root = pathlib.Path(folder) / "repo"
        out = pathlib.Path(folder) / "content"
        (root / "assets" / "sounds").mkdir(parents=True)
        shutil.copy(REPO / "assets" / "sounds" / f"{SOURCE}.py", root / "assets" / "sounds")
        (out / "Sounds").mkdir(parents=True)
        stale = [out / "Sounds" / "gone.wav", out / "Sounds" / "gone.ogg"]
        for path in stale:
            path.write_bytes(b"RIFF")
        errors = sounds.bake(root, out, bake.Stamp(out / ".stamp.json"), 1)
        if errors:
            fail("; ".join(errors))
        left = [path.name for path in stale if path.exists()]
        if left:
            fail(f"the bake left {left}, whose source is gone")
        blob = (out / "Sounds" / f"{SOURCE}.wav").read_bytes()

    if blob[:4] != b"RIFF" or blob[8:12] != b"WAVE" or blob[12:16] != b"fmt ":
        fail("not a RIFF WAVE file with its format first")
    riff_size = struct.unpack("<I", blob[4:8])[0]
    if riff_size != len(blob) - 8:
        fail(f"RIFF size {riff_size} for a file of {len(blob)} bytes")
    code, channels, rate, byte_rate, align, bits = struct.unpack("<HHIIHH", blob[20:36])
    if (code, channels, rate, bits) != (1, 1, 44100, 16) or byte_rate != rate * 2 or align != 2:
        fail(f"format {code}, {channels} channels, {rate} Hz, {bits} bits")
    if blob[36:40] != b"data":
        fail("no sample data after the format")
    size = struct.unpack("<I", blob[40:44])[0]
    if size != len(blob) - 44 or size == 0 or size % 2:
        fail(f"data size {size} for {len(blob) - 44} bytes of samples")
    samples = [v / 32767 for v in struct.unpack(f"<{size // 2}h", blob[44:])]
    if max(abs(v) for v in samples) >= 1.0:
        fail("the sound reaches full scale")
    for name, edge in (("start", samples[:EDGE_SAMPLES]), ("end", samples[-EDGE_SAMPLES:])):
        loudest = max(abs(v) for v in edge)
        jump = max(abs(a - b) for a, b in zip(edge, edge[1:]))
        if loudest > EDGE_LIMIT or jump > JUMP_LIMIT:
            fail(f"a click at the {name}: level {loudest:.4f}, step {jump:.4f}")
    if abs(samples[0]) > 1e-4 or abs(samples[-1]) > 1e-4:
        fail("the first or last sample is not silence")
    print(f"ok: {len(samples)} samples")


if __name__ == "__main__":
    main()
