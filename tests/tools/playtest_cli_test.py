#!/usr/bin/env python3
"""Drives build/playtest as a person or a script would: one command a line in, one JSON line out, and plain
refusals for bad options."""
import json
import subprocess
import sys
import tempfile


def run(playtest, args, script):
    done = subprocess.run([playtest] + args, input=script, capture_output=True, text=True, timeout=120)
    return done.returncode, [json.loads(line) for line in done.stdout.splitlines() if line.strip()]


def main():
    playtest = sys.argv[1]
    failures = []
    with tempfile.TemporaryDirectory() as home:
        script = "step 5\nstate\nbogus\nstep x\ndown 0 640 360\nstep 1\nup 0\nkey Escape\nui\n"
        code, answers = run(playtest, ["--home", home, "--seed", "3", "--size", "1024x768"], script)
        if code != 0:
            failures.append(f"exit code {code}")
        if len(answers) != 9:
            failures.append(f"{len(answers)} answers to 9 commands")
        else:
            if answers[0] != {"ok": True}:
                failures.append(f"step: {answers[0]}")
            state = answers[1]
            for key in ("map", "timeScale", "player", "errors"):
                if key not in state:
                    failures.append(f"state lacks {key}")
            if "error" not in answers[2] or "error" not in answers[3]:
                failures.append("a bad command was not refused")
            widgets = answers[8].get("widgets", [])
            if not widgets or not all({"path", "rect", "text", "sprite", "touchable"} <= set(w) for w in widgets):
                failures.append("ui lists no widgets with their fields")
    for args in (["--seed", "-1"], ["--size", "1280x720junk"], ["--clock", "2026-02-31T00:00:00"], []):
        with tempfile.TemporaryDirectory() as home:
            full = (["--home", home] if args else []) + args
            code, _ = run(playtest, full, "")
            if code != 2:
                failures.append(f"{args or 'no --home'}: exit code {code}, not 2")
    for failure in failures:
        print("FAIL:", failure)
    print(f"{0 if failures else 1} passed, {1 if failures else 0} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
