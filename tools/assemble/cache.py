"""What is slow to fetch or make is kept outside the build folder, where several builds may use it at once."""

import contextlib
import os
import tempfile
from pathlib import Path


def default_folder():
    if folder := os.environ.get("PINYIN_CACHE"):
        return Path(folder)
    return Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "pinyin-course"


@contextlib.contextmanager
def filling(folder):
    """A scratch folder whose files move into `folder` if the block succeeds, so no build sees half a file."""
    folder.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory(dir=folder) as scratch:
        yield Path(scratch)
        for file in Path(scratch).iterdir():
            file.replace(folder / file.name)
