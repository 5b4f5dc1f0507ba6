"""The activity menu `caidan` of each menu lesson: the lesson's letters large,
five activity clips a1 to a5 (animation, look and choose, game, writing,
second animation) with a pictogram and a label, and `_back`."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from _navigation import UNIT_COLOURS, shade, teaches, text, unit_of  # noqa: E402

FILE = "Menu/lession{number}/caidan.json"

# The five activities, by the number of their clip.
ACTIVITIES = [
    ("IconWatch", "dònghuà", "动画", "#4f8ef7"),
    ("IconChoose", "xuǎn yi xuǎn", "选一选", "#2fa84f"),
    ("IconGame", "yóuxì", "游戏", "#ff6b6b"),
    ("IconWrite", "xiě yi xiě", "写一写", "#f39a1e"),
    ("IconSpell", "pīn yi pīn", "拼一拼", "#8c6cf0"),
]


def applies(lesson):
    return lesson["kind"] == "menu"  # a game-chain lesson opens on its first game


def build(lesson):
    return caidan(lesson, UNIT_COLOURS[unit_of(lesson["number"])])


# An activity menu: the lesson's letters large, five activity tiles below.
ACT_W, ACT_H, ACT_GAP, ACT_TOP = 216, 262, 20, 398


def caidan(lesson, colour):
    n = lesson["number"]
    shown = teaches(lesson)
    # Text boxes are laid out from their top: bigger letters need a higher box.
    size, top = (230, 26) if len(shown) <= 2 else (170, 50) if len(shown) <= 5 else (140, 70)
    symbols = {}
    tiles = []
    left = (1280 - 5 * ACT_W - 4 * ACT_GAP) // 2
    for k, (icon, pinyin, hanzi, tint) in enumerate(ACTIVITIES, start=1):
        symbols["Activity%d" % k] = {"clip": {"layers": [{"place": [
            {"shape": [
                {"rect": [0, 8, ACT_W, ACT_H - 8], "radius": 28, "fill": shade(tint, 0.7)},
                {"rect": [0, 0, ACT_W, ACT_H - 8], "radius": 28, "fill": "#ffffff", "stroke": tint, "width": 6},
                {"rect": [14, 14, ACT_W - 28, 150], "radius": 20, "fill": shade(tint, 1.8)},
            ]},
            {"symbol": icon, "x": (ACT_W - 140) // 2, "y": 30},
            dict(text(pinyin, "Andika", 30, "#2b2b2b", ACT_W, 44, bold=True), x=0, y=164),
            dict(text(hanzi, "Kai", 34, tint, ACT_W, 46), x=0, y=198),
        ]}]}}
        tiles.append({"symbol": "Activity%d" % k, "name": "a%d" % k, "hand": True,
                      "x": left + (k - 1) * (ACT_W + ACT_GAP), "y": ACT_TOP})
    return {
        "format": "pinyin-module/1",
        "family": "caidan",
        "variant": n,
        "imports": ["/shared/library.json", "/host-art/navigation.json"],
        "symbols": symbols,
        "root": {"layers": [
            {"name": "wall", "place": [{"shape": [
                {"rect": [0, 0, 1280, 720], "fill": {"linear": [0, 0, 0, 720], "stops": [[0, shade(colour, 1.85)], [1, shade(colour, 1.6)]]}},
                {"rect": [340, 60, 600, 300], "radius": 40, "fill": "#ffffff", "stroke": colour, "width": 6}]}]},
            {"name": "letters", "place": [
                dict(text("dì %d kè  第%d课" % (n, n), "Andika", 28, shade(colour, 0.6), 400, 40), x=440, y=12),
                dict(text(shown, "Andika", size, "#2b2b2b", 600, 320, bold=True), x=340, y=top)]},
            {"name": "activities", "place": tiles},
            {"name": "back", "place": [{"clip": {"layers": [{"place": [{"symbol": "BackButton"}]}]},
                                        "name": "_back", "hand": True, "x": 60, "y": 56}]},
        ]},
        "notes": "Written by tools/generate/generate.py caidan. Lesson %d: %s. "
                 "a1 animation, a2 look and choose, a3 game, a4 writing, a5 second animation." % (n, lesson["title"]),
    }


