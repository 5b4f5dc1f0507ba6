"""Large cards of words, with a marker under the part of the pinyin that is being taught."""

from ...kit.cards import as_button, card, is_tall, picture_face
from ...kit.palette import PICTURE_EDGE, SOFT_INK, YELLOW, lighten
from ...kit.phrases import pinyin_text, spelling
from ...kit.pieces import group, picture, shape, untouchable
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
    if whole_syllable or part.is_whole:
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


def _split(width, height, text_room):
    """The size and middle of the picture's part of a card, and the middle and width of what it leaves.

    That is the room below it, or beside it on a flat card.
    """
    inner_width, inner_height = width - 2 * _MARGIN, height - 2 * _MARGIN
    if width > 1.3 * height:
        side = min(inner_height, 0.46 * width)
        beside = (side + _MARGIN) / 2, 0
        return (side, inner_height), ((side - inner_width) / 2, 0), beside, inner_width - side - 2 * _MARGIN
    below = 0, (height - text_room - _MARGIN) / 2
    return (inner_width, inner_height - text_room), (0, -text_room / 2), below, inner_width - _MARGIN


def _window(word, size, spot):
    return shape(centred_rect(*size, _WINDOW, 16)).at(spot), picture(word, round(0.86 * min(size))).at(spot)


def _word_parts(word, letter, box, whole_syllable=False):
    size = min(72, (0.42 if box.width > 1.3 * box.height else 0.17) * box.height)
    window_size, spot, (x, y), room = _split(box.width, box.height, 2.25 * size)
    pinyin = _marked_pinyin(word, _marked_span(word, letter, whole_syllable), size, room).at(x, y - 0.1 * size)
    return *_window(word, window_size, spot), [pinyin, text(word.hanzi, round(0.68 * size)).at(x, y + 0.88 * size)]


def _speaking_card(said, box, *content):
    return as_button(card(box.width, box.height, content, edge=PICTURE_EDGE).saying(said)).at(box.centre)


def word_card(word, letter, box):
    """Picture, pinyin and characters, filling the box; says the word when pressed."""
    return _speaking_card(word, box, _word_parts(word, letter, box))


def word_card_and_picture(word, letter, box, *, whole_syllable=False):
    """The same as two pieces, so that the picture can move."""
    window, image, lines = _word_parts(word, letter, box, whole_syllable)
    return _speaking_card(word, box, window, lines), untouchable(image).moved(*box.centre)


def blend_card(word, letter, box):
    """A syllable under the pieces it was made of, with the word in which it is marked; says it when pressed."""
    part, size = word.syllable_of(letter), min(104, 0.42 * box.height)
    (width, height), spot, (x, y), room = _split(box.width, box.height, 1.9 * size)
    image = group(picture_face(word, width + 20, height + 20, marked=word.index_of(letter))).at(spot)
    if part.is_whole:
        return _speaking_card(part, box, image, pinyin_text(part, size, fit=room).at(x, y + 0.28 * size))
    runs = [*spelling(part.initial).runs, ("-", SOFT_INK), *spelling(part.toned_final).runs]
    pieces = text(runs, round(0.5 * size), bold=True).at(x, y - 0.47 * size)
    whole = pinyin_text(part, round(0.84 * size) if is_tall(part) else size, fit=room).at(x, y + 0.53 * size)
    return _speaking_card(part, box, image, pieces, whole)


def tone_card(word, box):
    """A small flat card: a word's picture, its first syllable, which has the tone, and its characters."""
    window_size, spot, (x, y), room = _split(box.width, box.height, 0)
    label = pinyin_text(word.syllables[0], 48, fit=room + 8).at(x, y + 2)
    return _speaking_card(word, box, _window(word, window_size, spot), label, text(word.hanzi, 32).at(x, y + 40))


def card_back(width, height, colour):
    """A card that lies face down."""
    inlay = shape(centred_rect(width - 2 * _MARGIN, height - 2 * _MARGIN, lighten(colour, 0.72), 16))
    mark = text("?", round(0.5 * height), lighten(colour, 0.3), bold=True).at(0, 0.18 * height)
    return card(width, height, inlay, mark, edge=PICTURE_EDGE)
