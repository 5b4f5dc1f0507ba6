"""What a sheet can show: pages, the course of an animation, or the states that commands lead to."""

import json
import re

LONGEST_FILM = 10_000  # frames


def _by_numbers(path):
    """Sorts lession5 before lession10."""
    return [int(part) if part.isdigit() else part for part in re.split(r"(\d+)", path)]


def modules(content, pattern="**/*.json", family=None):
    """The paths of the modules whose files match the pattern, and that belong to the family if one is given."""
    found = []
    for file in content.glob(pattern):
        document = json.loads(file.read_text(encoding="utf-8"))
        is_module = isinstance(document, dict) and document.get("format") == "pinyin-module/1"
        if is_module and family in (None, document.get("family")):
            found.append(file.relative_to(content).with_suffix("").as_posix())
    return sorted(found, key=_by_numbers)


def _run(preview, commands):
    for command in commands.split(";"):
        if command.strip():
            preview(command.strip())


def pages(preview, sheet, paths, commands):
    """One tile for each module, after the commands."""
    for path in paths:
        preview(f"open {path}")
        _run(preview, commands)
        sheet.add(path)


def _frames_until_rest(preview):
    """How many steps the root plays before it stops or starts over."""
    state = preview("get")
    for steps in range(LONGEST_FILM):
        before = state["frame"]
        preview("step 1")
        state = preview("get")
        if state["frame"] <= before:
            return steps
    return LONGEST_FILM


def film(preview, sheet, path, commands, tiles, frames=None):
    """Evenly spaced moments of what follows the commands: `frames` frames, or until the root rests."""
    def start():
        preview(f"open {path}")
        _run(preview, commands)

    if frames is None:
        start()
        frames = _frames_until_rest(preview)
    start()
    elapsed = 0
    for moment in sorted({round(frames * i / max(tiles - 1, 1)) for i in range(tiles)}):
        preview(f"step {moment - elapsed}")
        elapsed = moment
        sheet.add(f"frame {preview('get')['frame']} (+{moment})")


def states(preview, sheet, path, commands, steps):
    """The page as it opens, then after each of the steps in turn."""
    pages(preview, sheet, [path], commands)
    for step in steps:
        _run(preview, step)
        sheet.add(step)
