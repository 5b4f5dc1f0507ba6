"""Modules, and their text: sounds are collected, and drawings that repeat become symbols."""

import json
from collections import Counter
from dataclasses import dataclass

from .pieces import Piece, Sound, flatten, present
from .timeline import timeline

LIBRARY_PATH = "shared/library"
_DEFAULTS = {"x": 0, "y": 0, "scale": 1, "rotation": 0, "alpha": 1, "visible": True, "mouse": True}
_LINE = 160


@dataclass(frozen=True)
class Module:
    path: str
    family: str | None
    variant: object
    root: dict
    sounds: tuple
    symbols: tuple


def lesson_path(lesson, name):
    """Where the host looks for a module of the lesson with that number."""
    return f"Menu/lession{lesson}/{name}"


def module(path, family, *content, variant=None, sounds=(), symbols=(), **options):
    """A module whose root is `timeline(*content, **options)`.

    `sounds` and `symbols` are only for those that code asks for by name and no timeline holds.
    """
    return Module(path, family, variant, timeline(*content, **options), tuple(sounds), tuple(flatten(symbols)))


def _pieces_in(value):
    if isinstance(value, Piece):
        yield value
    elif isinstance(value, (dict, list, tuple)):
        for part in value.values() if isinstance(value, dict) else value:
            yield from _pieces_in(part)


class _Writer:
    """Turns the pieces of one file into plain JSON values."""

    def __init__(self, content, imported):
        self.sounds = {}
        self.symbols = {}
        self._names = dict(imported)
        self._uses = Counter()
        self._count(content)

    def _count(self, content):
        for piece in _pieces_in(content):
            digest = piece.drawing.digest
            self._uses[digest] += 1
            if self._uses[digest] == 1 and digest not in self._names:
                self._count(piece.drawing.body)

    def plain(self, value):
        if isinstance(value, Piece):
            return self._item(value)
        if isinstance(value, Sound):
            return self._sound(value)
        if isinstance(value, dict):
            return {name: self.plain(part) for name, part in value.items()}
        if isinstance(value, (list, tuple)):
            return [self.plain(part) for part in value]
        if isinstance(value, float):
            rounded = round(value, 3 if abs(value) < 2 else 1)
            return int(rounded) if rounded.is_integer() else rounded
        return value

    def _sound(self, sound):
        entry = {"file": sound.file, "speech": True} if sound.is_speech else sound.file
        if self.sounds.setdefault(sound.name, entry) != entry:
            raise ValueError(f"two different sounds are named {sound.name}")
        return sound.name

    def _item(self, piece):
        drawing = piece.drawing
        props = {name: value for name, value in self.plain(piece.props).items() if _DEFAULTS.get(name) != value}
        # Keyframes hold one object only while they place one symbol, so a repeat must never stay inline.
        if drawing.name or drawing.digest in self._names or self._uses[drawing.digest] > 1:
            return {"symbol": self.symbol(drawing), **props}
        return {**props, **self.plain(drawing.body)}

    def symbol(self, drawing):
        if drawing.digest not in self._names:
            body = self.plain(drawing.body)
            name = drawing.name or f"{next(iter(body))}{len(self.symbols) + 1}"
            if name in self.symbols:
                raise ValueError(f"two different symbols are named {name}")
            self.symbols[name] = body
            self._names[drawing.digest] = name
        return self._names[drawing.digest]


def _dumps(value, indent=0):
    """JSON in which whatever fits on a line stays on one."""
    flat = json.dumps(value, ensure_ascii=False, separators=(",", ":"))
    if len(flat) <= _LINE or not isinstance(value, (dict, list)):
        return flat
    if isinstance(value, dict) and indent > 0 and not all(isinstance(part, dict) for part in value.values()):
        return "{" + ",".join(f'"{name}":{_dumps(part, indent)}' for name, part in value.items()) + "}"
    if isinstance(value, dict):
        brackets, lines = "{}", [f'"{name}":{_dumps(part, indent + 1)}' for name, part in value.items()]
    elif isinstance(value[0], dict):
        brackets, lines = "[]", [_dumps(part, indent + 1) for part in value]
    else:
        return flat
    margin = "\n" + " " * (indent + 1)
    return brackets[0] + margin + ("," + margin).join(lines) + brackets[1]


def _file_text(writer, head, **tail):
    return _dumps({**head, **present(sounds=writer.sounds or None, symbols=writer.symbols or None), **tail}) + "\n"


def module_text(page, library=()):
    """A module's file. Drawings that are among the `library` pieces are named, not written out."""
    writer = _Writer([page.root, page.symbols], {piece.drawing.digest: piece.drawing.name for piece in library})
    writer.plain([page.sounds, page.symbols])
    root = writer.plain(page.root)
    imports = [f"/{LIBRARY_PATH}.json"] if library else None
    head = present(format="pinyin-module/1", family=page.family, variant=page.variant, imports=imports)
    return _file_text(writer, head, root=root)


def library_text(library):
    """The shared library's file, from pieces that each have a symbol name."""
    writer = _Writer(library, {})
    writer.plain(library)
    return _file_text(writer, {"format": "pinyin-library/1"})
