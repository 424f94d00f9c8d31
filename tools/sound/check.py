#!/usr/bin/env python3
"""Measures every baked sound with sox and says which are off: clipped, far from the shared loudness, or with a
click at an end. With --pictures DIR it also draws each sound's spectrogram there, to look at.

    python3 tools/sound/check.py build/content/Sounds [--pictures /tmp/sounds]
"""
import argparse
import pathlib
import re
import subprocess
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))

from sound import synth, wavfile  # noqa: E402

LOUDNESS_SPREAD_DB = 4.0  # how far a one-shot may sit from the others' median
EDGE_LIMIT = 0.01         # of full scale at the first or last sample of a one-shot


def sox_stat(path):
    result = subprocess.run(["sox", str(path), "-n", "stat"], capture_output=True, text=True)
    values = {}
    for line in result.stderr.splitlines():
        match = re.match(r"\s*([A-Za-z ()]+?):\s+(-?[\d.]+)", line)
        if match:
            values[match.group(1).strip()] = float(match.group(2))
    return values


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("folder")
    parser.add_argument("--pictures")
    args = parser.parse_args()
    files = sorted(p for p in pathlib.Path(args.folder).rglob("*") if p.suffix in (".wav", ".ogg"))
    problems = []
    levels = {}
    for path in files:
        stat = sox_stat(path)
        name = path.stem
        peak = stat.get("Maximum amplitude", 0.0)
        if peak >= 0.999:
            problems.append(f"{name}: clips (peak {peak:.3f})")
        if path.suffix == ".wav":
            _, channels = wavfile.read(str(path))
            signal = list(channels[0])
            levels[name] = wavfile.level_db(synth.gated_rms(synth.highpass(signal, synth.HEARD_FROM)))
            if "loop" not in name and max(abs(signal[0]), abs(signal[-1])) > EDGE_LIMIT:
                problems.append(f"{name}: does not start and end in silence")
        print(f"{name:20s} {stat.get('Length (seconds)', 0):6.2f} s  peak {peak:.3f}  "
              f"rms {stat.get('RMS     amplitude', stat.get('RMS amplitude', 0)):.3f}"
              + (f"  heard {levels[name]:6.1f} dBFS" if name in levels else ""))
        if args.pictures:
            out = pathlib.Path(args.pictures)
            out.mkdir(parents=True, exist_ok=True)
            subprocess.run(["sox", str(path), "-n", "remix", "-", "spectrogram", "-x", "600", "-y", "200", "-z", "80",
                            "-t", name, "-o", str(out / f"{name}.png")], check=False)
    shots = sorted(v for k, v in levels.items() if "loop" not in k)
    if shots:
        median = shots[len(shots) // 2]
        for name, level in levels.items():
            if "loop" not in name and abs(level - median) > LOUDNESS_SPREAD_DB:
                problems.append(f"{name}: {level:.1f} dBFS, {level - median:+.1f} dB from the others")
    for problem in problems:
        print(f"check: {problem}", file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
