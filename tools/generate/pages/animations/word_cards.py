"""Large cards of words, with a marker under the part of the pinyin that is being taught."""

from ...curriculum import TONE_NAMES
from ...kit.cards import as_button, card, is_tall
from ...kit.palette import PICTURE_EDGE, SOFT_INK, YELLOW, lighten
from ...kit.phrases import caption, pinyin_text, spelling
from ...kit.pieces import group, picture, shape
from ...kit.shapes import centred_rect, rect
from ...kit.text import fitted_size, text, text_width

MARKER = lighten(YELLOW, 0.55)
_WINDOW = "#d6ebfb"  # pictures have no outlines, and a white one would be lost on white
_MARGIN = 12


def _marked_span(word, letter, whole_syllable):
    """Where in `word.text` the letter, or the syllable that shows it, starts and ends."""
    index = word.index_of(letter)
    part = word.syllables[index]
    start = sum(len(before.text) + 1 for before in word.syllables[:index])
    if whole_syllable:
        return start, start + len(part.text)
    start += 0 if part.initial == letter else len(part.initial)
    return start, start + len(letter)


def _marked_pinyin(word, span, size, room):
    tall = is_tall(word)
    size = fitted_size(spelling(word).runs, 0.84 * size if tall else size, room, bold=True)
    rise = 1.08 if tall else 0.9
    label = pinyin_text(word, size)
    left, right = (text_width(word.text[:end], size, bold=True) - label.width / 2 for end in span)
    marker = rect(left - 0.04 * size, -rise * size, right - left + 0.08 * size, (rise + 0.28) * size, MARKER, 10)
    return group(shape(marker), label)


def _illustrated(word, width, height, text_room):
    """The card's picture, and the middle and width of what it leaves: below it, or beside it on a flat card."""
    inner_width, inner_height = width - 2 * _MARGIN, height - 2 * _MARGIN
    if width > 1.3 * height:
        side = min(inner_height, 0.46 * width)
        size, spot = (side, inner_height), ((side - inner_width) / 2, 0)
        rest = ((side + _MARGIN) / 2, 0), inner_width - side - 2 * _MARGIN
    else:
        size, spot = (inner_width, inner_height - text_room), (0, -text_room / 2)
        rest = (0, (height - text_room - _MARGIN) / 2), inner_width - _MARGIN
    window = shape(centred_rect(*size, _WINDOW, 16))
    return group(window, picture(word, round(0.88 * min(size)))).at(spot), *rest


def word_card(word, letter, width, height, *, whole_syllable=False):
    """Picture, pinyin and characters; says the word when pressed."""
    size = min(72, 0.42 * height) if width > 1.3 * height else min(72, 0.17 * height)
    image, (x, y), room = _illustrated(word, width, height, 2.25 * size)
    pinyin = _marked_pinyin(word, _marked_span(word, letter, whole_syllable), size, room).at(x, y - 0.1 * size)
    hanzi = text(word.hanzi, round(0.68 * size)).at(x, y + 0.88 * size)
    return as_button(card(width, height, image, pinyin, hanzi, edge=PICTURE_EDGE).saying(word))


def blend_card(word, part, width, height):
    """The picture with its syllable, under the pieces that it was made of; says the syllable when pressed."""
    size = min(112, 0.42 * height)
    image, (x, y), room = _illustrated(word, width, height, 1.8 * size)
    if part.is_whole:
        lines = [pinyin_text(part, size, fit=room).at(x, y + 0.28 * size)]
    else:
        runs = [*spelling(part.initial).runs, ("-", SOFT_INK), *spelling(part.toned_final).runs]
        lines = [
            text(runs, round(0.5 * size), bold=True).at(x, y - 0.42 * size),
            pinyin_text(part, round(0.84 * size) if is_tall(part) else size, fit=room).at(x, y + 0.64 * size),
        ]
    return as_button(card(width, height, image, lines, edge=PICTURE_EDGE).saying(part))


def tone_card(word, tone, width, height):
    """A small flat card: the picture of a word, and the name of the tone it is said in."""
    image, (x, y), room = _illustrated(word, width, height, 0)
    name = caption(TONE_NAMES[tone], 36, fit=room + _MARGIN).at(x, y)
    return as_button(card(width, height, image, name, edge=PICTURE_EDGE).saying(word))


def card_back(width, height, colour):
    """A card that lies face down."""
    inlay = shape(centred_rect(width - 2 * _MARGIN, height - 2 * _MARGIN, lighten(colour, 0.72), 16))
    mark = text("?", round(0.5 * height), lighten(colour, 0.3), bold=True).at(0, 0.18 * height)
    return card(width, height, inlay, mark, edge=PICTURE_EDGE)
