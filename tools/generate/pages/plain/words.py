"""The pages of things that say their names."""

from ...curriculum import LESSONS, LETTERS, WORDS
from ...kit.cards import card, panel, ruled_pinyin
from ...kit.layout import Box, row
from ...kit.letters import Writing, grid
from ...kit.palette import INITIAL, SHADOW, WHITE, darken, lighten
from ...kit.phrases import phrase, pinyin_text
from ...kit.pieces import art, group, picture, shape
from ...kit.scenery import scenery
from ...kit.shapes import circle, ellipse, line, path, rect
from ...kit.text import text
from ...kit.timeline import tween
from .parts import (
    LISTEN, WOOD, Utterance, card_glow, facing, lone_speaker, on_disc, plain_page, round_glow, soft_glow,
    speaker, swell,
)

_BUBBLE = shape(
    circle(0, 0, 86, WHITE, stroke="#8fd6e4", width=5),
    line("M-70 -20Q-65 -43 -49 -57", "#d3f0f6", 6),
)
_LILY_PAD = shape(
    ellipse(0, 6, 140, 38, SHADOW),
    path("M0 0L128 -14C100 -50 -140 -50 -140 0C-140 48 120 50 138 6Z", "#55b862"),
)


def _hop(piece, span):
    first, last = span
    landed, leaping = {"y": piece.y, "rotation": 0}, {"y": piece.y - 22, "rotation": -6}
    return tween(piece, {1: landed, first: landed, (first + last) // 2: leaping, last: landed})


def _pond_word(letter, word, x):
    """A bubble in which the letter writes itself, and the thing in whose name it is heard."""
    name, spot = LETTERS[letter].name, (x + 66, 208)
    paper = [_BUBBLE.at(spot), grid(spot[0] - 40, spot[1] + 25, 80, 48)]
    writing = Writing(letter, spot[0], spot[1] + 25, 48)
    bubble, twice = facing(spot, (172, 172), paper, writing.model()), Utterance(name, name)

    thing = on_disc(word, 180).at(x - 34, 372)
    plate = card(264, 116, pinyin_text(word, 60).at(0, -2), text(word.hanzi, 32).at(0, 44)).at(x, 550)
    said = Utterance(name, word)
    motion = [swell(bubble, said.spans[0], round_glow), _hop(thing, said.spans[1]), swell(plate, said.spans[1])]
    return [
        speaker(bubble, twice, paper, writing.written(1, twice.spans[1][1]), glow=round_glow),
        speaker(facing((x, 452), (264, 312), thing, plate), said, motion, glow=lambda _: card_glow(plate)),
    ]


def pond_words():
    lesson, columns = LESSONS[9], (316, 640, 964)
    words = [WORDS[hanzi] for hanzi in ("衣服", "乌龟", "玉米")]
    froth = shape(circle(x, y, r, WHITE, stroke="#8fd6e4", width=3) for x, y, r in ((74, 352, 7), (88, 322, 12)))
    scene = [(_LILY_PAD.scaled(0.92).at(x - 10, 446), froth.at(x, 0)) for x in columns]
    speakers = map(_pond_word, lesson.letters, words, columns)
    return plain_page(9, 3, LISTEN, scene, list(speakers), backdrop=scenery(lesson.unit))


# The word, where it stands and its size; a negative size faces right.
_RIVERSIDE = (
    ("鸽子", 970, 190, 116),
    ("蝴蝶", 1150, 268, 96),
    ("考拉", 76, 196, 100),
    ("猴子", 268, 230, -120),
    ("孔雀", 400, 356, 124),
    ("卡车", 650, 352, 132),
    ("公鸡", 880, 356, 116),
    ("河马", 520, 486, -140),
    ("蝌蚪", 770, 486, 92),
    ("荷花", 990, 478, 108),
    ("狗", 270, 590, -128),
    ("鼓", 1000, 622, 104),
)
_SIGN_BOX = Box(420, 124, 860, 276)
_SIGN = panel(_SIGN_BOX.width, _SIGN_BOX.height, WOOD).at(_SIGN_BOX.centre)


def _badge(letter):
    disc = shape(circle(0, 0, 29, WHITE, stroke=lighten(INITIAL, 0.4), width=3))
    return group(disc, pinyin_text(letter, 46).at(0, 7 if letter == "g" else 17))


def _riverside_thing(hanzi, x, y, size):
    word, side = WORDS[hanzi], abs(size)
    letter, drawn = word.syllables[0].initial, picture(word, side)
    thing = group(drawn.mirrored() if size < 0 else drawn).sized(side, side).at(x, y)
    badge = _badge(letter).at(x + side / 2 + 20, y + side / 2 - 30)
    said = Utterance(LETTERS[letter].name, word)
    name = group(pinyin_text(word, 80, fit=400).at(0, 4), text(hanzi, 36).at(0, 58)).at(_SIGN.x, _SIGN.y)
    motion = [_SIGN, name, _hop(thing, said.spans[1]), swell(badge, said.spans[0], by=1.35)]
    return speaker(facing((x + 24, y), (side + 50, side), thing, badge), said, motion, glow=lambda _: soft_glow(thing))


def riverside():
    """The sign shows the three letters, or the name of the thing under the pointer."""
    posts = shape(rect(x, 260, 14, 50, darken(WOOD, 0.1), 4) for x in (470, 796))
    letters = row((ruled_pinyin(letter, 112, 128) for letter in LESSONS[26].letters), _SIGN_BOX, gap=22)
    speakers = [[lone_speaker(letter, soft_glow) for letter in letters], [_riverside_thing(*t) for t in _RIVERSIDE]]
    task = phrase("河边有什么？点一点", "he2 bian1 you3 shen2 me5 dian3 yi5 dian3")
    return plain_page(26, 4, task, [posts, _SIGN], speakers, backdrop=art("scenery/two-banks"))
