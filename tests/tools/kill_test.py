#!/usr/bin/env python3
"""Kills the game at random moments while it plays and saves, and checks each next start: the save file is whole,
every record in it reads, and no progress is lost but that of the step the kill cut short. The game is the play-test
driver as a child process, killed with SIGKILL. A few kills by default; 200 with FOGBOUND_LONG set.

    kill_test.py PLAYTEST [KILLS]
"""
import json
import os
import random
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

KEYS = ["Escape", "W", "A", "S", "D", "E", "J", "Space", "B", "R", "Q", "C"]
BAD_LOAD = ("Bad saved record", "could not be read", "cannot be read", "moved to")


class Game:
    def __init__(self, playtest, home, seed, log):
        self.process = subprocess.Popen([playtest, "--home", home, "--seed", str(seed)], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=log, text=True, bufsize=1)

    def ask(self, line):
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()
        answer = self.process.stdout.readline()
        if not answer:
            raise RuntimeError(f"the game ended at {line!r} (exit {self.process.wait()})")
        return json.loads(answer)

    def send(self, line):
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()

    def kill(self):
        self.process.send_signal(signal.SIGKILL)
        self.process.wait()

    def close(self):
        self.process.stdin.close()
        self.process.wait(timeout=120)


def saved(path):
    """The save as the next start reads it; None when there is none yet."""
    if not os.path.exists(path):
        return None
    db = sqlite3.connect(path, timeout=30)
    try:
        check = db.execute("PRAGMA integrity_check").fetchone()[0]
        if check != "ok":
            raise AssertionError(f"the save is damaged: {check}")
        tables = db.execute("SELECT name FROM sqlite_master WHERE type = 'table' AND name = 'prefs'").fetchall()
        # A kill between making the file and its table leaves an empty save, which a start begins afresh.
        return dict(db.execute("SELECT key, value FROM prefs").fetchall()) if tables else {}
    finally:
        db.close()


def act(game, rng, size):
    """A random act; answers when the game has finished it."""
    width, height = size
    roll = rng.random()
    if roll < 0.3:
        hole = game.ask("state").get("tutorial", {}) or {}
        hole = hole.get("hole")
        x, y = (hole[0] + hole[2] / 2, hole[1] + hole[3] / 2) if hole else (rng.uniform(0, width), rng.uniform(0, height))
        game.ask(f"down 0 {x:.0f} {y:.0f}")
        game.ask(f"step {rng.randint(1, 40)}")
        game.ask("up 0")
    elif roll < 0.55:
        widgets = [w for w in game.ask("ui")["widgets"] if w["touchable"]]
        if widgets:
            r = rng.choice(widgets)["rect"]
            game.ask(f"down 0 {r[0] + r[2] / 2:.0f} {r[1] + r[3] / 2:.0f}")
            game.ask("step 1")
            game.ask("up 0")
    elif roll < 0.7:
        game.ask(f"key {rng.choice(KEYS)}")
    elif roll < 0.75:
        game.ask(f"skip {rng.choice([60, 3600, 86400])}")
    return game.ask(f"step {rng.randint(1, 30)}")


def main():
    playtest = sys.argv[1]
    kills = int(sys.argv[2]) if len(sys.argv) > 2 else (200 if os.environ.get("FOGBOUND_LONG") else 4)
    failures = []
    started = time.monotonic()
    with tempfile.TemporaryDirectory() as home:
        db = os.path.join(home, "prefs.db")
        log_path = os.path.join(home, "game.log")
        for kill in range(kills):
            rng = random.Random(kill)
            with open(log_path, "w") as log:
                game = Game(playtest, home, kill + 1, log)
                # The start reads the save the last kill left, and finds nothing wrong in it.
                state = game.ask("step 3") and game.ask("state")
            with open(log_path) as log:
                text = log.read()
            for bad in BAD_LOAD:
                if bad in text:
                    failures.append(f"start {kill}: the save did not read whole ({bad}): {text[-2000:]}")
            if state.get("errors", 0):
                failures.append(f"start {kill}: {state['errors']} errors at start: {text[-2000:]}")
            # Plays a while, with the save as it stands after each answered act written down.
            before = []
            for _ in range(rng.randint(2, 12)):
                act(game, rng, (1280, 720))
                now = saved(db)
                if not before or before[-1] != now:
                    before.append(now)
            # Then the kill lands somewhere in a longer stretch of play, mid-step or mid-save.
            game.send(f"down 0 {rng.randint(0, 1279)} {rng.randint(0, 719)}")
            game.send("step 600")
            time.sleep(rng.uniform(0.0, 1.5))
            game.kill()
            left = saved(db)
            if before and left != before[-1] and left in before[:-1]:
                failures.append(f"kill {kill}: the save went back past the last answered step")
            if failures:
                break
        # The last kill's save is read by one more start.
        with open(log_path, "w") as log:
            game = Game(playtest, home, kills + 1, log)
            state = game.ask("step 3") and game.ask("state")
            game.close()
        if state.get("errors", 0):
            failures.append(f"the last start logged {state['errors']} errors")
    for failure in failures:
        print(failure, file=sys.stderr)
    print(f"{kills} kills in {time.monotonic() - started:.0f} s, {'failed' if failures else 'each next start whole'}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
