"""Runs the game through `playtest`, for the scripts of this folder."""

import contextlib
import json
import os
import subprocess
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]


def usage_of(pid):
    """Resident megabytes, and seconds of CPU so far."""
    with open(f"/proc/{pid}/stat") as file:
        fields = file.read().rsplit(")", 1)[1].split()
    megabytes = int(fields[21]) * os.sysconf("SC_PAGESIZE") / 2**20
    return megabytes, (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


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

    def kill(self):
        self.process.kill()
        self.process.communicate()


@contextlib.contextmanager
def data_folder(record, local=False):
    """A temporary folder for `--data` and a file for `--record`. With `local` the game saves without the backend."""
    with tempfile.TemporaryDirectory() as folder:
        Path(folder, "settings.ini").write_text(f"use_server = {str(not local).lower()}\n")
        file = Path(folder, "start.json")
        file.write_text(json.dumps(record))
        yield folder, file
