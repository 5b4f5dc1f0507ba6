"""The lesson list `menu`: buttons a1 to a39 that show each lesson's number
and what it teaches, review lessons in gold with a star, and `_exit`."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from _navigation import REVIEW, UNIT_COLOURS, shade, star, teaches, text, units  # noqa: E402


def modules(curriculum):
    return {"menu.json": menu(curriculum["lessons"])}


# The lesson list: 8 columns by 5 rows of large tiles under a title band.
TILE_W, TILE_H, GAP_X, GAP_Y, LEFT, TOP, COLUMNS = 142, 108, 10, 12, 37, 104, 8


def menu(lessons):
    unit_of = units(lessons)
    symbols = {}
    for u, colour in enumerate(UNIT_COLOURS):
        symbols["Tile%d" % u] = tile_states(colour, shade(colour, 0.7))
    symbols["TileReview"] = tile_states(REVIEW["fill"], REVIEW["dark"])
    items = []
    for lesson in lessons:
        n = lesson["number"]
        review = lesson["kind"] == "game-chain"
        tile = "TileReview" if review else "Tile%d" % unit_of[n]
        label = "Label%d" % n
        symbols[label] = {"clip": {"layers": [{"place": lesson_label(lesson, review)}]}}
        symbols["Lesson%d" % n] = {"button": {
            "up": [{"symbol": tile + "Up"}, {"symbol": label}],
            "over": [{"symbol": tile + "Over"}, {"symbol": label}],
            "down": [{"symbol": tile + "Down"}, {"symbol": label, "y": 3}],
            "hit": [{"shape": [{"rect": [0, 0, TILE_W, TILE_H], "radius": 18}]}],
        }}
        row, col = divmod(n - 1, COLUMNS)
        items.append({"symbol": "Lesson%d" % n, "name": "a%d" % n,
                      "x": LEFT + col * (TILE_W + GAP_X), "y": TOP + row * (TILE_H + GAP_Y)})
    flat = {}
    for name, sym in symbols.items():
        if isinstance(sym, dict) and "Up" in sym:
            for state, s in sym.items():
                flat[name + state] = s
        else:
            flat[name] = sym
    return {
        "format": "pinyin-module/1",
        "family": "menu",
        "imports": ["/shared/library.json"],
        "symbols": flat,
        "root": {"layers": [
            {"name": "wall", "place": [{"shape": [
                {"rect": [0, 0, 1280, 720], "fill": {"linear": [0, 0, 0, 720], "stops": [[0, "#fff8e6"], [1, "#ffe6bf"]]}},
                {"rect": [0, 0, 1280, 88], "fill": "#ffd98a"},
                {"rect": [0, 84, 1280, 6], "fill": "#f0b95a"}]}]},
            {"name": "title", "place": [
                dict(text("pīnyīn", "Andika", 46, "#1d4e89", 260, 70, bold=True), x=380, y=10),
                dict(text("拼音", "Kai", 50, "#d9412e", 200, 70), x=620, y=12),
                dict(text("★ fùxí 复习", "Andika", 26, REVIEW["text"], 200, 40), x=820, y=26)]},
            {"name": "lessons", "place": items},
            {"name": "exit", "place": [{"symbol": "ExitButton", "name": "_exit", "x": 52, "y": 44}]},
        ]},
        "notes": "Written by tools/generate/generate.py menu. Lesson buttons a1 to a39; "
                 "review (game-chain) lessons are gold with a star.",
    }


def tile_states(fill, dark):
    def tile(face, edge, dy=0, ring=None):
        paths = [
            {"rect": [0, 6 + dy, TILE_W, TILE_H - 6], "radius": 18, "fill": dark},
            {"rect": [0, dy, TILE_W, TILE_H - 6], "radius": 18, "fill": face, "stroke": edge, "width": 3},
        ]
        if ring:
            paths.append({"rect": [-3, dy - 3, TILE_W + 6, TILE_H], "radius": 20, "fill": "none",
                          "stroke": ring, "width": 5})
        return {"shape": paths}
    return {"Up": tile(fill, dark), "Over": tile(shade(fill, 1.18), dark, ring="#fff3a0"),
            "Down": tile(shade(fill, 0.9), dark, dy=3)}


def lesson_label(lesson, review):
    shown = teaches(lesson)
    size, top = (54, 26) if len(shown) <= 2 else (38, 40) if len(shown) <= 7 else (27, 48)
    colour = REVIEW["text"] if review else "#ffffff"
    items = [
        {"shape": [{"circle": [24, 24, 17], "fill": "#ffffff", "stroke": "#2b2b2b", "width": 2}]},
        dict(text(str(lesson["number"]), "Andika", 20, "#2b2b2b", 34, 28, bold=True), x=7, y=10),
        dict(text(shown, "Andika", size, colour, TILE_W, 70, bold=True), x=0, y=top),
    ]
    if review:
        items.append({"shape": [star(TILE_W - 24, 24, 16, "#ffffff", REVIEW["dark"])]})
    return items


