"""Drives pinyin-preview from Python."""

import json
import subprocess
from pathlib import Path

BUILD = Path(__file__).resolve().parents[2] / "build"


class PreviewError(Exception):
    """A command that the preview could not do."""


class Preview:
    """One running preview. Calling it sends a command and returns the answer: `preview("get a1")["frame"]`."""

    def __init__(self, content=BUILD / "content", program=BUILD / "pinyin-preview"):
        self._process = subprocess.Popen([program, content], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                         encoding="utf-8", bufsize=1)

    def __enter__(self):
        return self

    def __exit__(self, *exception):
        self._process.__exit__(*exception)

    def __call__(self, command):
        self._process.stdin.write(command + "\n")
        line = self._process.stdout.readline()
        if not line:
            raise PreviewError(f"{command}: the preview ended with status {self._process.wait()}")
        answer = json.loads(line)
        if "error" in answer:
            raise PreviewError(f"{command}: {answer['error']}")
        return answer

    def sounds(self):
        """The names of the sounds started since last asked."""
        return self("sounds")["sounds"]
