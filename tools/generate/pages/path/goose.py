"""The goose hops over numbered stones that trace a large e.

Every stone is drawn lit, and is hidden under a plain copy that belongs to the stone before it. So when the code hides
a clicked stone, the next one lights up.
"""

import math

from ...curriculum import WORDS
from ...kit.cards import as_button
from ...kit.game import game_page
from ...kit.letters import Writing
from ...kit.palette import FINAL, ORANGE, PINK, SLATE, YELLOW, lighten
from ...kit.phrases import phrase
from ...kit.pieces import art, button, group, picture, shape, untouchable
from ...kit.pinyin import syllable
from ...kit.shapes import circle, line
from ...kit.text import text
from ...kit.timeline import clip, tween
from ...rows import read_rows
from .._holders import lily_pad

_LESSON = 4
_LETTER = syllable("e1")
_DIGITS = "yi1 er4 san1 si4 wu3 liu4 qi1 ba1 jiu3 shi2".split()
_RADIUS = 41
_INK_WIDTH = 66
_SHALLOWS = "#d5f1fb"

(_STROKE,) = Writing("e", 640, 608, 460).strokes
_CORNER = math.dist(*(points[0] for _, points in _STROKE.commands[:2])) / _STROKE.length  # where the bar ends


def _shares(count):
    """Three stones on the bar, the first clear of the bowl that passes its start; the rest evenly round the bowl."""
    return [_CORNER * 0.29, _CORNER * 0.645] + [_CORNER + (1 - _CORNER) * n / (count - 3) for n in range(count - 2)]


def _stretch(start, end):
    return [_STROKE.point(start + (end - start) * n / 12) for n in range(13)]


def _stone(number, lit):
    if lit:
        rock = shape(circle(0, 0, _RADIUS, ORANGE), circle(0, 0, 34, YELLOW))
        return group(rock, text(str(number), 46, "#7a3b00", bold=True).at(0, 16))
    rock = shape(circle(0, 0, _RADIUS + 1, _SHALLOWS), circle(0, 2, 37, "#9aa3a8"), circle(0, -1, 35, "#f6f3ec"))
    return group(rock, text(str(number), 38, SLATE, bold=True).at(0, 13))


def _point(index, spots):
    number, (x, y) = index + 1, spots[index]
    said = _DIGITS[index] if number <= 10 else f"shi2_{_DIGITS[index - 10]}"
    if number == len(spots):
        said, cover = f"{said}_-_{_LETTER.stem}", None
    else:
        cover = _stone(number + 1, lit=False).at(spots[number][0] - x, spots[number][1] - y)
    lit = _stone(number, lit=True)
    states = ([lit.scaled(scale), cover] for scale in (1, 1.12, 1.05))
    return button(*states, shape(circle(0, 0, _RADIUS)), says=said).named(f"a{index}").at(x, y)


def _goose():
    """The code sets her down under the pointer, which starts the `over` state: there she lands with a bounce."""
    goose = picture("goose", 132).mirrored().at(0, -10)
    landing = clip(tween(goose, {1: {"y": -54}, 5: {"y": -6}, 8: {"y": -22}, 11: {"y": -10}}), frames=11, stops=[11])
    hit = shape(circle(0, 0, _RADIUS + 2))
    return group(button(goose, landing, goose.scaled(0.94), hit, says=WORDS["鹅"], hand=False))


def _shallows():
    return shape(line(_STROKE.data, _SHALLOWS, 2 * _RADIUS + 6), line(_STROKE.dashes(9), lighten(SLATE, 0.5), 4))


def page():
    shares = _shares(read_rows("games/path", "kLastDot") + 1)
    spots = [_STROKE.point(share) for share in shares]
    segments = [
        untouchable(shape(line(_stretch(start, end), FINAL, _INK_WIDTH))).named(f"l{n}")
        for n, (start, end) in enumerate(zip([0, *shares[1:]], shares[1:]), 1)
    ]
    points = [_point(index, spots) for index in reversed(range(len(spots)))]
    pads = [
        as_button(lily_pad(toned, PINK).scaled(0.8).at(spot), halo=False)
        for toned, spot in zip(_LETTER.four_tones, ((250, 276), (1030, 276), (270, 484), (1010, 484)))
    ]
    task = phrase("按顺序点石头，写出{}", "an4 shun4 xu4 dian3 shi2 tou5 xie3 chu1", "e")
    backdrop = group(art("scenery/lake"), _shallows())
    figure = _goose().named("ren").at(96, 632)
    return game_page(_LESSON, 1, "dot_path", task, pads, segments, points, figure, backdrop=backdrop)
