"""Helpers for content templates: the curriculum, module skeletons, items, and
the JSON writer that keeps module files pleasant to read and edit by hand.

Templates import this as `contentlib` (the generator puts its folder on the path).
"""

import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CONTENT = os.path.join(ROOT, "content")
LIBRARY = "/shared/library.json"
STAGE_W, STAGE_H = 1280, 720
GAME_CHAIN = (5, 9, 12, 17, 22, 26, 30, 34, 39)


def load_curriculum(content_dir=CONTENT):
    with open(os.path.join(content_dir, "curriculum.json"), encoding="utf-8") as f:
        return json.load(f)


def lesson_folder(number):
    """The folder of a lesson's modules, relative to the content folder."""
    return "Menu/lession%d" % number


def speech(stem):
    """A spoken recording of the shared speech folder, as a sound reference."""
    return "/speech/%s.ogg" % stem


def module(family=None, root=None, variant=None, sounds=None, symbols=None,
           imports=(LIBRARY,), notes=None):
    """A module dict with its fields in the usual order; empty ones left out."""
    m = {"format": "pinyin-module/1"}
    if family:
        m["family"] = family
    if variant is not None:
        m["variant"] = variant
    if imports:
        m["imports"] = list(imports)
    if sounds:
        m["sounds"] = dict(sounds)
    if symbols:
        m["symbols"] = dict(symbols)
    m["root"] = root if root is not None else {"frames": 1, "layers": []}
    if notes:
        m["notes"] = notes
    return m


def item(symbol, name=None, x=0, y=0, **more):
    """An item placing a library symbol; `more` takes scale, alpha, visible,
    mouse, hand, id, rotation as the file format names them."""
    it = {"symbol": symbol}
    if name:
        it["name"] = name
    it["x"] = x
    it["y"] = y
    it.update(more)
    return it


def text(value, font="Andika", size=72, color="#333333", width=400, height=120,
         align="center", bold=False):
    """An inline text field (use as an item: {"text": text(...), "x": ...})."""
    t = {"text": value, "font": font, "size": size, "color": color}
    if bold:
        t["bold"] = True
    t.update({"align": align, "width": width, "height": height})
    return t


def layer(name, items):
    """A layer that shows the same items on every frame."""
    return {"name": name, "place": list(items)}


# Writing

# Keys that read best in this order wherever they appear; others follow in
# the order the template put them.
_KEY_ORDER = [
    "format", "family", "variant", "imports", "sounds", "symbols", "root", "notes",
    "name", "frames", "scenes", "labels", "actions", "layers", "keys", "frame", "tween",
    "symbol", "clip", "button", "shape", "picture", "text", "runs",
    "up", "over", "down", "hit", "place",
    "x", "y", "scale", "rotation", "alpha", "visible", "mouse", "hand", "id",
]
_RANK = {k: i for i, k in enumerate(_KEY_ORDER)}
LINE = 100  # a value that fits on one line of this many characters stays on one line


def _ordered(d):
    return sorted(d.items(), key=lambda kv: (_RANK.get(kv[0], len(_RANK)),))


def _flat(v):
    if isinstance(v, dict):
        return "{" + ", ".join(json.dumps(k, ensure_ascii=False) + ": " + _flat(x)
                               for k, x in _ordered(v)) + "}"
    if isinstance(v, list):
        return "[" + ", ".join(_flat(x) for x in v) + "]"
    return json.dumps(v, ensure_ascii=False)


def _dump(v, indent, room):
    flat = _flat(v)
    if len(flat) <= room or not isinstance(v, (dict, list)) or not v:
        return flat
    pad = " " * (indent + 2)
    if isinstance(v, dict):
        parts = []
        for k, x in _ordered(v):
            key = json.dumps(k, ensure_ascii=False) + ": "
            parts.append(pad + key + _dump(x, indent + 2, LINE - indent - 2 - len(key)))
        return "{\n" + ",\n".join(parts) + "\n" + " " * indent + "}"
    parts = [pad + _dump(x, indent + 2, LINE - indent - 2) for x in v]
    return "[\n" + ",\n".join(parts) + "\n" + " " * indent + "]"


def dumps(value):
    """Pretty JSON with a stable key order: short values on one line."""
    return _dump(value, 0, LINE) + "\n"


def write(content_dir, relpath, value, check=False):
    """Writes a module file unless it already holds exactly this. Returns
    "same", "new" or "changed"; with check=True nothing is written."""
    path = os.path.join(content_dir, relpath)
    data = dumps(value)
    old = None
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            old = f.read()
    if old == data:
        return "same"
    if not check:
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(data)
    return "new" if old is None else "changed"
