"""Runs the game through `playtest`, for the scripts of this folder."""

import json
import subprocess
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]


class Game:
    """One process of the game. Calling it sends a command and gives the answer; a refusal raises."""

    def __init__(self, *options, preset="release", **popen):
        command = [ROOT / "build" / preset / "bin/playtest", "--quiet", *map(str, options)]
        self.process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, **popen)

    def send(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()

    def __call__(self, command):
        self.send(command)
        answer = json.loads(self.process.stdout.readline() or '{"ok": false, "error": "the game has died"}')
        if not answer["ok"]:
            raise RuntimeError(f"{command}: {answer['error']}")
        return answer

    def record(self):
        return self("record")["record"]

    def problems(self):
        return self("problems")["problems"]

    def quit(self):
        """Quits as a player would, and gives the exit status."""
        self.process.stdin.close()
        return self.process.wait()
