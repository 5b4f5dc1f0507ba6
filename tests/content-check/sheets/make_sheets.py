#!/usr/bin/env python3
"""Writes the contact sheets of the shared library (buttons.json, pieces.json,
backgrounds.json) and the font sheet (fonts.json), which library_look_test
renders to PNG. Run again after adding symbols to the library."""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(HERE)))
sys.path.insert(0, os.path.join(ROOT, "tools", "generate"))
import contentlib as c  # noqa: E402


def caption(text, x, y, w=300, size=15):
    return {"text": c.text(text, size=size, color="#555555", width=w, height=size * 2), "x": x, "y": y}


def sheet(items, notes):
    return c.module(root={"frames": 1, "layers": [
        c.layer("paper", [{"shape": [{"rect": [0, 0, 1280, 720], "fill": "#F4F6F8"}]}]),
        c.layer("sheet", items)]}, notes=notes)


def buttons(lib):
    names = sorted(k for k, v in lib["symbols"].items() if "button" in v)
    items = []
    cols, cw, ch = 4, 320, 118
    for i, name in enumerate(names):
        x0, y0 = (i % cols) * cw, 8 + (i // cols) * ch
        small = name in ("NormalWindowButton", "FullScreenButton", "ExitButton")
        scale = 0.62 if name == "StartButton" else 1
        for j, state in enumerate(("up", "over", "down")):
            items.append(c.item(name, name + "." + state, x0 + 58 + j * 102, y0 + 50, scale=scale))
        items.append(caption(name + ("  (small)" if small else ""), x0 + 8, y0 + 96))
    return sheet(items, "Every button of the shared library in its up, over and down states.")


PIECES = [
    # (symbol, frames to show)
    ("RightFeedback", [1, 3, 6, 9, 13, 16, 18]),
    ("WrongFeedback", [1, 3, 5, 8, 11, 13, 14]),
    ("LoadingIndicator", [1, 10]),
    ("PenCursor", [1]),
    ("ColourPenCursor", [1, 2, 3, 4, 5]),
    ("ColourButton1", [1]), ("ColourButton2", [1]), ("ColourButton3", [1]), ("ColourButton4", [1]),
    ("Card", [1]),
]


def pieces(lib):
    items = []
    # feedback rows, scaled down
    for row, (name, frames) in enumerate(PIECES[:2]):
        y = 100 + row * 190
        for j, f in enumerate(frames):
            items.append(c.item(name, "%s@%d" % (name, f), 95 + j * 165, y, scale=0.72))
            items.append(caption("frame %d" % f, 20 + j * 165, y + 78, w=150))
        items.append(caption(name, 1160, y - 10, w=120))
    y = 560
    items.append(c.item("LoadingIndicator", "LoadingIndicator@1", 110, y, scale=0.8))
    items.append(c.item("LoadingIndicator", "LoadingIndicator@10", 300, y, scale=0.8))
    items.append(caption("LoadingIndicator", 60, y + 92, w=300))
    # cursors: a cross-hair under each shows where the hot spot is
    x = 470
    for name, frames in (("PenCursor", [1, 2, 3, 4, 5, 6]), ("ColourPenCursor", [1, 2, 3, 4, 5])):
        for f in frames:
            items.append({"shape": [{"d": "M-8 0 L8 0 M0 -8 L0 8", "stroke": "#90A4AE", "width": 1}], "x": x, "y": y + 40})
            items.append(c.item(name, "%s@%d" % (name, f), x, y + 40))
            x += 60
        x += 10
    items.append(caption("PenCursor (color_mc 1..6), ColourPenCursor 1..5", 460, y + 92, w=700))
    for i in range(4):
        items.append(c.item("ColourButton%d" % (i + 1), "ColourButton%d" % (i + 1), 860 + i * 100, 470))
    items.append(c.item("Card", "Card", 1160, 620, scale=0.45))
    return sheet(items, "Feedback clips frame by frame, the loading indicator, cursors and colour pots.")


def backgrounds(lib):
    items = []
    for i, name in enumerate(["Sky", "ClassroomWall", "Meadow"]):
        x, y = 20 + (i % 2) * 640, 20 + (i // 2) * 360
        items.append(c.item(name, name, x, y, scale=0.48))
        items.append(caption(name, x, y + 346, w=200))
    icons = sorted(k for k in lib["symbols"] if k.startswith("Icon"))
    for i, name in enumerate(icons):
        x, y = 700 + (i % 5) * 110, 420 + (i // 5) * 100
        items.append({"shape": [{"circle": [0, 0, 40], "fill": "#78909C"}], "x": x, "y": y})
        items.append(c.item(name, name, x, y))
    return sheet(items, "Backgrounds, and the pictograms on a neutral disc.")


def fonts():
    tones = "ā á ǎ à  ō ó ǒ ò  ē é ě è"
    items = [
        {"text": c.text(tones, size=84, width=1240, height=120), "name": "tones", "x": 20, "y": 30},
        {"text": c.text("ǖ ǘ ǚ ǜ ü  ī í ǐ ì  ū ú ǔ ù", size=84, width=1240, height=120), "name": "umlauts", "x": 20, "y": 170},
        {"text": c.text("a g ɑ  māma  yú  gǔ  lǜ", size=84, width=1240, height=120), "name": "shapes", "x": 20, "y": 310},
        {"text": {"runs": [{"text": "妈妈", "font": "Kai", "size": 150, "color": "#C62828"},
                           {"text": " 鱼 ", "font": "Kai", "size": 150},
                           {"text": "鼓", "font": "Kai", "size": 150, "color": "#1565C0"}],
                  "font": "Andika", "size": 72, "color": "#333333", "align": "center", "width": 1240, "height": 230},
         "name": "hanzi", "x": 20, "y": 450},
    ]
    return c.module(root={"frames": 1, "layers": [
        c.layer("paper", [{"symbol": "Sky"}]), c.layer("text", items)]},
        notes="Pinyin with tone marks in Andika, characters in Kai.")


def main():
    with open(os.path.join(ROOT, "content", "shared", "library.json"), encoding="utf-8") as f:
        lib = json.load(f)
    for name, mod in (("buttons", buttons(lib)), ("pieces", pieces(lib)),
                      ("backgrounds", backgrounds(lib)), ("fonts", fonts())):
        c.write(HERE, name + ".json", mod)


if __name__ == "__main__":
    main()
