"""The pages of things that say their names."""

from ...curriculum import LESSONS, LETTERS, WORDS
from ...kit.cards import card, letter_card, panel
from ...kit.letters import Writing, grid
from ...kit.palette import INITIAL, SHADOW, WHITE, darken, lighten
from ...kit.phrases import phrase, pinyin_text
from ...kit.pieces import art, group, picture, shape
from ...kit.scenery import scenery
from ...kit.shapes import circle, ellipse, line, path, rect
from ...kit.text import text
from ...kit.timeline import during, tween
from .parts import LISTEN, WOOD, Utterance, lone_speaker, plain_page, round_glow, speaker, swell

_BUBBLE = shape(
    circle(0, 0, 96, WHITE, stroke="#8fd6e4", width=5),
    line("M-78 -22Q-72 -48 -54 -64", "#d3f0f6", 7),
)
_LILY_PAD = shape(
    ellipse(0, 6, 140, 38, SHADOW),
    path("M0 0L128 -14C100 -50 -140 -50 -140 0C-140 48 120 50 138 6Z", "#55b862"),
)


def _hop(piece, span):
    first, last = span
    return tween(piece, {1: {"y": piece.y}, first: {}, (first + last) // 2: {"y": piece.y - 22, "rotation": -6},
                         last: {"y": piece.y, "rotation": 0}})


def pond_words():
    pads, speakers = [], []
    for letter, hanzi, x in zip(LESSONS[9].letters, ("衣服", "乌龟", "玉米"), (316, 640, 964)):
        word, name = WORDS[hanzi], LETTERS[letter].name
        paper = group(_BUBBLE, grid(-46, 28, 92, 52)).at(x, 218)
        writing = Writing(letter, x, paper.y + 28, 52)
        bubble = group(paper.at(0, 0), writing.model().moved(-x, -paper.y)).sized(192, 192).at(x, paper.y)
        twice = Utterance(name, name)
        speakers.append(speaker(bubble, twice, paper, writing.written(1, twice.spans[1][1]), glow=round_glow))

        thing = picture(word, 156).at(x, 396)
        plate = card(264, 122, pinyin_text(word, 62).at(0, -2), text(hanzi, 34).at(0, 46)).at(x, 548)
        face = group(thing.moved(-x, -464), plate.moved(-x, -464)).sized(264, 292).at(x, 464)
        said = Utterance(name, word)
        motion = [swell(bubble, said.spans[0], round_glow), _hop(thing, said.spans[1]), swell(plate, said.spans[1])]
        speakers.append(speaker(face, said, motion, glow=lambda _: round_glow(thing.scaled(1.04))))
        pads.append(_LILY_PAD.at(x, 452))
    return plain_page(9, 3, LISTEN, pads, speakers, backdrop=scenery(LESSONS[9].unit))


# The word, where it stands and its size; a negative size faces right.
_RIVERSIDE = (
    ("鸽子", 1010, 190, 116),
    ("蝴蝶", 1170, 250, 96),
    ("考拉", 92, 214, 104),
    ("猴子", 262, 232, -120),
    ("孔雀", 400, 356, 124),
    ("卡车", 650, 352, 132),
    ("公鸡", 880, 356, 116),
    ("河马", 520, 486, -140),
    ("蝌蚪", 770, 486, 92),
    ("荷花", 990, 478, 108),
    ("狗", 270, 590, -128),
    ("鼓", 1000, 622, 104),
)
_SIGN = (640, 200)


def _badge(letter):
    disc = shape(circle(0, 0, 28, WHITE, stroke=lighten(INITIAL, 0.4), width=3))
    return group(disc, Writing(letter, 0, 3 if letter == "g" else 17, 20).model())


def riverside():
    """The sign shows the three letters, and the name of whatever is pressed."""
    board = panel(440, 148, WOOD).at(_SIGN)
    posts = shape(rect(x, 260, 14, 50, darken(WOOD, 0.1), 4) for x in (470, 796))
    letters = [letter_card(letter, 120, 124).at(_SIGN).moved(134 * (n - 1), 0) for n, letter in enumerate("gkh")]
    things = []
    for hanzi, x, y, size in _RIVERSIDE:
        word, side = WORDS[hanzi], abs(size)
        letter = word.syllables[0].initial
        drawn = group(picture(word, side).mirrored() if size < 0 else picture(word, side)).at(x, y)
        badge = _badge(letter).at(side / 2 + 14, side / 2 - 30)
        face = group(drawn.at(0, 0), badge).sized(side + 84, side).at(x, y)
        said = Utterance(LETTERS[letter].name, word)
        name = [pinyin_text(word, 80, fit=400).at(_SIGN).moved(0, 6), text(hanzi, 36).at(_SIGN).moved(0, 60)]
        motion = [during(1, None, board, name), _hop(drawn, said.spans[1]),
                  swell(badge.moved(x, y), said.spans[0], by=1.35)]
        things.append(speaker(face, said, motion, glow=lambda _: round_glow(drawn.sized(side, side))))
    task = phrase("河边有什么？点一点", "he2 bian1 you3 shen2 me5 dian3 yi5 dian3")
    speakers = [map(lone_speaker, letters), things]
    return plain_page(26, 4, task, [posts, board], speakers, backdrop=art("scenery/two-banks"))
