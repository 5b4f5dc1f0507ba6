"""Which pictures begin with these initials? A loudspeaker under each lets the child listen before she is judged."""

from ...curriculum import LESSONS, WORDS
from ...kit.buttons import speaker_button
from ...kit.cards import as_button, card, letter_card, ruled_pinyin
from ...kit.figures import guide
from ...kit.game import game_page
from ...kit.layout import shuffled
from ...kit.palette import AMBER, BLUE, BROWN, INK, ORANGE, PICTURE_EDGE, PINK, PURPLE, RED, SLATE, WHITE, darken
from ...kit.phrases import phrase, pinyin_text
from ...kit.pieces import art, group, picture, shape
from ...kit.scenery import scenery
from ...kit.shapes import circle, line, path, polygon, rect
from ...kit.text import text
from .items import FOUND_EDGE, FOUND_FILL, dealt, pressable, right_item, wrong_item

_TINT = "#e2f1fc"
_SHOWN_FOR = 48  # frames that a wrong word's pinyin stays


def _face(word, width, height, *, spelt=False, found=False):
    """The picture above its characters or, once it is chosen, above the pinyin that shows its initial."""
    line_height = 0.27 * height
    image = picture(word, min(width - 22, height - line_height - 16)).at(0, 4 - line_height / 2)
    label = pinyin_text(word, line_height * 0.86, fit=width - 18) if spelt else text(word.hanzi, line_height * 0.66)
    edge, fill = (FOUND_EDGE, FOUND_FILL) if found else (PICTURE_EDGE, _TINT)
    return card(width, height, image, label.at(0, height / 2 - 0.34 * line_height), edge=edge, fill=fill).saying(word)


def _item(row, word, is_right, width, height):
    face = _face(word, width, height)
    if is_right:
        return right_item(face, _face(word, width, height, spelt=True, found=True), (width / 2 - 14, 12 - height / 2))
    if row.animates == "WhenRight":
        return group(pressable(face))
    return wrong_item(face, shown=_face(word, width, height, spelt=True), frames=_SHOWN_FOR)


def _displayed(row, right, wrong, spots, size, speaker_y, seed):
    things = dealt(row, [WORDS[hanzi] for hanzi in right], [WORDS[hanzi] for hanzi in wrong])
    return [
        (_item(row, word, is_right, *size).named(name).at(x, y), speaker_button(word, 32).at(x, speaker_y))
        for (name, word, is_right), (x, y) in zip(shuffled(things, seed), spots)
    ]


def _booth():
    stripes = [(170 + 94 * n, WHITE if n % 2 else PINK) for n in range(10)]
    return shape(
        rect(190, 200, 900, 330, "#fff6e0"),
        [rect(x, 200, 16, 330, BROWN) for x in (178, 1086)],
        [path(f"M{x} 170h94v52c0 46 -94 46 -94 0Z", colour) for x, colour in stripes],
        rect(160, 156, 960, 22, darken(PINK, 0.15), 11),
        rect(178, 530, 924, 84, "#e9c08a", 8),
        rect(160, 516, 960, 22, "#c8935a", 10),
    )


def stall(row):
    (letter,) = LESSONS[row.lesson].letters
    task = phrase("找出{}开头的图画", "zhao3 chu1 kai1 tou2 de5 tu2 hua4", letter)
    spots = [(640 + 218 * (n - 1.5), 404) for n in range(4)]
    goods = _displayed(row, ("猪", "纸"), ("足球", "伞"), spots, (192, 214), 576, seed=35)
    sign = as_button(letter_card(letter, 190, 160).at(640, 204))
    backdrop = group(scenery(LESSONS[row.lesson].unit, bare=True), _booth())
    return game_page(row.lesson, row.game, "choose", task, guide(), sign, goods, backdrop=backdrop)


def _wheels(*xs, radius=17):
    return [(circle(x, 532 - radius, radius, INK), circle(x, 532 - radius, 0.45 * radius, AMBER)) for x in xs]


def _train(wagons):
    colours = (BLUE, ORANGE, PURPLE)
    return shape(
        line([(180, 496), (wagons[-1], 496)], SLATE, 7),
        [(rect(x - 80, 482, 160, 26, colours[n % 3], 8), _wheels(x - 48, x + 48)) for n, x in enumerate(wagons)],
        [circle(x, y, r, WHITE) for x, y, r in ((68, 352, 13), (84, 322, 18), (116, 290, 23))],
        polygon([(50, 376), (84, 376), (78, 430), (56, 430)], SLATE),
        rect(28, 420, 130, 76, RED, 30),
        rect(118, 376, 80, 120, RED, 8),
        rect(108, 364, 100, 18, darken(RED, 0.25), 9),
        rect(134, 394, 48, 42, "#e6f6ff", 8),
        circle(30, 452, 10, "#fff3a6"),
        rect(22, 486, 180, 18, darken(RED, 0.25), 8),
        _wheels(54, 96),
        _wheels(160, radius=30),
    )


def _balloon(letter, colour):
    skin = shape(polygon([(0, 72), (9, 85), (-9, 85)], colour), circle(0, 0, 76, colour), circle(0, 0, 69, WHITE))
    label = ruled_pinyin(letter, 90, 108).at(0, 2)
    return as_button(group(skin, label).sized(152, 152).saying(label), halo=False)


def train(row):
    letters = LESSONS[row.lesson].letters
    task = phrase("找出{}{}{}{}开头的图画", "zhao3 chu1 kai1 tou2 de5 tu2 hua4", *letters)
    wagons = [296 + 170 * n for n in range(6)]
    spots = [(x, 392) for x in wagons]
    load = _displayed(row, ("竹子", "车", "狮子", "书", "热"), ("刺猬",), spots, (156, 180), 583, seed=39)
    balloons = [
        _balloon(letter, colour).at(640 + 200 * (n - 1.5), 198)
        for n, (letter, colour) in enumerate(zip(letters, (PINK, AMBER, BLUE, PURPLE)))
    ]
    backdrop = group(art("scenery/railway"), _train(wagons))
    return game_page(row.lesson, row.game, "choose", task, balloons, load, backdrop=backdrop)
