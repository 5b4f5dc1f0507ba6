"""The spider's name has two empty places in its web; the two right cards among ten fly there."""

from types import SimpleNamespace

from ...curriculum import WORDS
from ...kit.cards import as_button, card, syllable_card
from ...kit.figures import guide
from ...kit.game import game_page
from ...kit.palette import SHADOW, SLATE, WHITE
from ...kit.phrases import Character, Sentence, phrase
from ...kit.pieces import group, picture, shape, untouchable
from ...kit.shapes import circle, line, path_data, polar
from ...kit.text import text
from ...kit.timeline import tween
from .items import FOUND_EDGE, FOUND_FILL, dealt, pressable, right_item

_WORD = WORDS["蜘蛛"]
_OTHERS = ("zi1", "zu1", "chi1", "chu1", "shi1", "shu1", "zhi3", "zhu4")
_WEB_X, _WEB_Y, _WEB_RADIUS = 372, 366, 236
_PLACES = ((_WEB_X - 76, 424), (_WEB_X + 76, 424))
_CARD = (140, 98)
_THREADS = ((724, 3), (890, 4), (1056, 3))  # x, and the cards that hang there
_ORDER = (8, 2, 0, 5, 3, 7, 6, 1, 4, 9)  # where each item hangs, counted down the threads
_SILK = "#a9b4d0"


def _task():
    """The word is said, but its pinyin, which is the answer, is not written above it."""
    unwritten = [
        Character(hanzi, SimpleNamespace(text="?", stem=part.stem)) for hanzi, part in zip(_WORD.hanzi, _WORD.syllables)
    ]
    before, after = phrase("找出", "zhao3 chu1"), phrase("的两个音节", "de5 liang3 ge4 yin1 jie2")
    return Sentence((*before.parts, *unwritten, *after.parts))


def _web():
    spokes = range(15, 375, 30)

    def ring(radius):
        sags = (path_data("Q", polar(0.9 * radius, angle - 15), polar(radius, angle)) for angle in spokes)
        return path_data("M", polar(radius, spokes[-1])) + "".join(sags)

    return shape(
        circle(0, 5, _WEB_RADIUS, SHADOW),
        circle(0, 0, _WEB_RADIUS, "#f6f4ff", stroke=WHITE, width=6),
        [line([(0, 0), polar(_WEB_RADIUS - 4, angle)], "#d3d6ec", 2.5) for angle in spokes],
        [line(ring(radius), "#d3d6ec", 2.5) for radius in range(60, _WEB_RADIUS, 42)],
    ).at(_WEB_X, _WEB_Y)


def _spider():
    name = text(_WORD.hanzi, 60).at(0, 22)
    return [
        as_button(picture(_WORD, 200).saying(_WORD).at(_WEB_X, 258).named("question"), halo=False),
        [card(*_CARD, text("?", 60, _SILK, bold=True).at(0, 22), edge=_SILK).at(place) for place in _PLACES],
        as_button(card(170, 80, name, edge=WHITE).saying(_WORD).at(_WEB_X, 530)),
    ]


def _helicopter():
    """A passer-by with the same initial, to press and hear."""
    word = WORDS["直升机"]
    name = text(word.text, 24, SLATE).at(0, 48)
    return as_button(group(picture(word, 78).at(0, -16), name).sized(130, 110).saying(word).at(232, 66), halo=False)


def _item(toned, is_right, x, y):
    face = syllable_card(toned, *_CARD)
    if not is_right:
        return group(pressable(face))
    found = syllable_card(toned, *_CARD, edge=FOUND_EDGE, fill=FOUND_FILL)
    to_x, to_y = _PLACES[[part.stem for part in _WORD.syllables].index(toned)]
    flight = tween(untouchable(found), {8: {}, 26: {"x": to_x - x, "y": to_y - y}})
    return right_item(face, found, (62, -42), flight, frames=26)


def page(row):
    spots = [(x, _WEB_Y + 6 + 122 * (n - (count - 1) / 2)) for x, count in _THREADS for n in range(count)]
    threads = shape(
        line("M440 160L520 124H1056", _SILK, 3),
        [line([(x, 124), (x, _WEB_Y + 61 * (count - 1))], _SILK, 3) for x, count in _THREADS],
    )
    things = dealt(row, [part.stem for part in _WORD.syllables], _OTHERS)
    # Backwards, so that the right cards lie on top and their copies fly over the others.
    cards = [
        _item(toned, is_right, *spots[place]).named(name).at(spots[place])
        for (name, toned, is_right), place in reversed(list(zip(things, _ORDER, strict=True)))
    ]
    scene = threads, _web(), _spider(), _helicopter(), guide()
    return game_page(row.lesson, row.game, "choose", _task(), scene, cards)
