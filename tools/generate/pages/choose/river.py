"""Three rows of lettered stones cross a river. Each row's hippo gets as far as the stones say h."""

from ...kit.cards import ruled_pinyin
from ...kit.game import game_page
from ...kit.palette import CLEAR, INK, ORANGE, WHITE
from ...kit.phrases import phrase
from ...kit.pieces import art, button, picture, shape, untouchable
from ...kit.shapes import circle, ellipse, path, polar, rect
from ...kit.timeline import clip, cue, key, layer, tween
from .items import FOUND_EDGE, FOUND_FILL, dealt, star

_LETTER = "h"
_RIGHT_ROW, _WRONG_ROWS = "hhhhhhhhhhh", ("hhhnhhbhhnhh", "hhhhkhhnhbh")
_ROW_Y = {"a2": 210, "a3": 372, "a1": 534}
_FIRST_X, _LAST_X = 236, 1072
_START, _GOAL = (102, -10), (1164, -6)
_ON_TOP = 58
_HOP = 6  # frames
_SAID_EVERY = 3  # stones; the hippo is quicker than the voice

_HIPPO = untouchable(picture("hippopotamus", 132).mirrored())
_MELON = untouchable(picture("watermelon", 60)).at(1240, 22)
_SPLASH = untouchable(shape(circle(*polar(56, angle), 8 - angle % 60 / 10, WHITE) for angle in range(180, 361, 30)))


def _stone(letter, edge="#9aa3a8", fill="#f1ede4"):
    top = "M2 -54C26 -54 35 -30 35 0C35 32 24 50 -2 50C-26 50 -35 28 -35 -4C-35 -34 -22 -54 2 -54Z"
    side = "M-35 0H35V10C35 42 24 59 -2 59C-26 59 -35 38 -35 8Z"
    rock = shape(ellipse(0, 50, 37, 14, "#ffffff60"), path(side, edge), path(top, fill, stroke=edge, width=2))
    label = ruled_pinyin(letter, 40, 92, INK).at(0, 2)
    return untouchable(rock.but(scaleX=0.9), label).saying(label)


def _landing(index):
    """The frame on which the hippo comes down on that stone."""
    return 1 + _HOP * (index + 1)


def _hops(spots):
    keys = []
    for index, ((x0, y0), (x1, y1)) in enumerate(zip([_START, *spots], spots)):
        frame = _landing(index - 1)
        top = (x0 + x1) / 2, min(y0, y1) - 16
        keys += [key(frame, _HIPPO.at(x0, y0), tween="out"), key(frame + _HOP // 2, _HIPPO.at(top), tween="in")]
    return keys


def _crossing(stones):
    """Every stone turns green under the hippo, who gets a star on the far bank."""
    arrival = _landing(len(stones))
    green = _stone(_LETTER, FOUND_EDGE, FOUND_FILL)
    return arrival + 10, [
        [layer(key(1, stone), key(_landing(n), green.at(stone.x, stone.y))) for n, stone in enumerate(stones)],
        layer(_hops([*((stone.x, stone.y - _ON_TOP) for stone in stones), _GOAL]), key(arrival, _HIPPO.at(_GOAL))),
        star((_GOAL[0] + 10, _GOAL[1] - 62), arrival),
    ]


def _falling_in(stones, letters, stop):
    """The stone with the other letter swells and says it; the hippo slips off and is back on the bank."""
    odd, fall = stones[stop], _landing(stop)
    shown = _stone(letters[stop], ORANGE, "#ffe3b8").at(odd.x, odd.y)
    swell = {fall: {}, fall + 6: {"scale": 1.3}, fall + 28: {}, fall + 34: {"scale": 1}}
    spray = {fall + 6: {}, fall + 24: {"scale": 1.7, "alpha": 0}}
    on_top, under = _HIPPO.at(odd.x, odd.y - _ON_TOP), _HIPPO.at(odd.x + 90, odd.y + 64).but(rotation=50, alpha=0)
    return fall + 40, [
        stones,
        tween(shown, swell),
        layer(
            _hops([(stone.x, stone.y - _ON_TOP) for stone in stones[: stop + 1]]),
            key(fall, on_top, tween="out"),
            key(fall + 10, under),
            key(fall + 28, _HIPPO.at(_START).but(alpha=0), tween="out"),
            key(fall + 38, _HIPPO.at(_START)),
        ),
        tween(_SPLASH.at(under.x, under.y), spray, "out", until=fall + 24),
        cue(fall, odd),
    ]


def _item(letters, is_right):
    pitch = (_LAST_X - _FIRST_X) / (len(letters) - 1)
    stones = [_stone(letter).at(_FIRST_X + pitch * n, 11 if n % 2 else -11) for n, letter in enumerate(letters)]
    good = len(letters) - len(letters.lstrip(_LETTER))
    frames, walk = _crossing(stones) if is_right else _falling_in(stones, letters, good)
    voice = [cue(_landing(n), stones[n]) for n in range(0, good - 1, _SAID_EVERY)]
    states = (shape(rect(30, -76, 1090, 152, fill, 50)) for fill in (CLEAR, "#ffffff55", "#ffffff88"))
    lane = button(*states, hand=False)
    return clip(lane, _MELON, walk, voice, frames=frames, stops=[1, frames] if is_right else [1])


def page(row):
    task = phrase("找一找，哪条路上都是{}？", "zhao3 yi5 zhao3 na3 tiao2 lu4 shang4 dou1 shi4", _LETTER)
    items = [
        _item(letters, is_right).named(name).at(0, _ROW_Y[name])
        for name, letters, is_right in dealt(row, [_RIGHT_ROW], _WRONG_ROWS)
    ]
    items.sort(key=lambda item: item.y)  # a hippo hops in front of the row above
    return game_page(row.lesson, row.game, "choose", task, items, backdrop=art("scenery/ford"))
