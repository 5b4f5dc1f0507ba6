"""Blending: initial and toned final are said, slide together and become the syllable, whose picture is turned up."""

from ...curriculum import LETTERS, WORDS
from ...kit.beats import speech_frames
from ...kit.cards import PLUS
from ...kit.layout import grid
from ...kit.palette import FINAL, INITIAL, WHOLE, translucent
from ...kit.phrases import phrase
from ...kit.pieces import shape
from ...kit.shapes import rect
from .film import BASELINE, INSIDE, SPACE, grid_across, on_grid
from .word_cards import MARKER, blend_card, card_back, word_card

TASK = phrase("跟我拼一拼", "gen1 wo3 pin1 yi5 pin1")
_DOTS_OFF = phrase("去掉两点", "qu4 diao4 liang3 dian3")

# As many as fill the lesson's timeline. Their syllables need no final but the six simple ones, save in 肉.
_WORDS = {
    "y": "鸭子 牙齿 衣服 鱼 叶子",
    "w": "蛙 蜗牛 袜子 乌龟 五",
    "b": "八 菠萝 鼻子 笔 爸爸",
    "p": "爬山 皮球 葡萄",
    "m": "妈妈 蘑菇 马 木头",
    "f": "沙发 蝙蝠 斧子 理发",
    "d": "大象 笛子 打针 地图",
    "t": "梯子 图 塔 兔子",
    "n": "你 发怒 女孩",
    "l": "梨 喇叭 鹿 驴",
    "g": "鸽子 鼓 香菇 咖喱",
    "k": "蝌蚪 卡车 哭 裤子",
    "h": "哈哈 河马 狐狸 老虎",
    "j": "鸡 橘子 锯子",
    "q": "七 旗子 企鹅 气球 歌曲",
    "x": "西瓜 洗 胡须",
    "z": "足球 杂技 紫色 写字",
    "c": "擦 厕所 磁铁 刺猬",
    "s": "洒水 绿色 螺丝 四",
    "zh": "猪 竹子 蜘蛛 纸",
    "ch": "车 茶 尺子",
    "sh": "书 蛇 鲨鱼 树 狮子",
    "r": "热 肉 日出",
}

_LETTERS, _CARD = INSIDE.columns(7, 4, gap=22)
_PADDING = 30
_GAP = 84  # between the tiles, for the plus sign


def _tile(writing, colour):
    """Lies behind the writing, over all three spaces of the grid."""
    width = max(writing.width + 2 * _PADDING, 140)
    return shape(rect(-width / 2, -2 * SPACE - 6, width, 3 * SPACE + 12, colour, 24)).sized(width, 0)


class _Part:
    """An initial or a final on its tile. `joined_x` is where it stands in the syllable."""

    def __init__(self, pinyin, colour, joined_x):
        self.pinyin, self.joined_x = pinyin, joined_x
        self.tile = _tile(on_grid(pinyin, 0), translucent(colour, 0.13))

    def enter(self, film, x, said=None):
        writing = on_grid(self.pinyin, x)
        with film.together():
            self.backing = film.enter(self.tile.at(x, BASELINE), "fade", 5)
            self.ink = film.enter(writing.model(), "pop", 5)
            if said:
                film.say(said)
                film.pop(self.ink, 10)


def _parts(part):
    whole = on_grid(part.text, _LETTERS.x)
    initial, final = part.initial, part.toned_final.text
    left, right = whole.x - whole.width / 2, whole.x + whole.width / 2
    return (
        _Part(initial, INITIAL, left + on_grid(initial, 0).width / 2),
        _Part(final, FINAL, right - on_grid(final, 0).width / 2),
    )


def _drop_dots(film, part, final, frames):
    """The dots of ü float away and the tone mark sinks into their place. Returns what is left."""
    x = final.ink.piece.x
    dotted, plain = on_grid(part.toned_final.text, x), on_grid(part.written_final, x)
    sink = plain.marks.strokes[0].point(0)[1] - dotted.marks.strokes[0].point(0)[1]
    with film.together():
        film.cut(final.ink)
        body, mark, dots = (film.put(shown.model()) for shown in (plain.bare, dotted.marks, dotted.dots))
        film.change(dots, frames // 2, "out", x=x + 110, y=BASELINE - 30, rotation=12)
        film.change(dots, frames - frames // 2, "in", x=x + 130, y=BASELINE - 90, alpha=0)
        film.cut(dots)
        film.hold(mark, frames // 2)
        film.move(mark, x, BASELINE + sink, frames - frames // 2)
    return [body, mark]


def _join(film, part, explained):
    """Returns the actors that stand for the syllable until it is shown as one."""
    initial, final = _parts(part)
    left = _LETTERS.x - (initial.tile.width + _GAP + final.tile.width) / 2
    plus_x = left + initial.tile.width + _GAP / 2
    # A whole syllable comes here only to show its spelling, and its parts are not sounded.
    initial.enter(film, left + initial.tile.width / 2, None if part.is_whole else LETTERS[part.initial].name)
    film.wait(1, stretch=0.25)
    with film.together():
        plus = film.enter(PLUS.at(plus_x, BASELINE - SPACE / 2), "fade", 5)
        final.enter(film, plus_x + (_GAP + final.tile.width) / 2, None if part.is_whole else part.toned_final)
    film.wait(0, stretch=0.15)
    inks = [final.ink]
    if part.drops_dots:
        with film.together():
            inks = _drop_dots(film, part, final, 28 if explained else 14)
            if explained:
                film.tell(_DOTS_OFF)
    with film.together():
        film.leave(plus, frames=3)
        for piece, moving in ((initial, [initial.ink]), (final, inks)):
            film.change(piece.backing, 8, x=piece.joined_x, alpha=0)
            for ink in moving:
                film.change(ink, 8, x=piece.joined_x)
    return [initial.backing, final.backing, initial.ink, inks]


def _blend(film, word, letter, back, explained):
    part = word.syllable_of(letter)
    writing = on_grid(part.text, _LETTERS.x)
    model = writing.model(WHOLE if part.is_whole else None)
    in_one_piece = part.is_whole and not part.drops_dots
    parts = [] if in_one_piece else _join(film, part, explained)
    with film.together():
        tile = film.enter(_tile(writing, translucent(MARKER, 0.6)).at(_LETTERS.x, BASELINE), "fade", 4)
        syllable = film.enter(model, "pop", 6) if in_one_piece else film.put(model)
        film.cut(parts)
        film.say(part)
        film.pop(syllable, 10)
        film.hold(back, speech_frames(part) - 4)
        film.change(back, 4, "in", scaleX=0.02, alpha=0)
    with film.together():
        card = film.turn_up(word_card(word, letter, _CARD.width, _CARD.height, whole_syllable=True).at(_CARD.centre))
        film.tell(word)
    film.wait(4)
    return tile, syllable, card


def _sum_up(film, words, letter):
    columns, lines = {3: (3, 1), 4: (2, 2), 5: (3, 2)}[len(words)]
    cell = INSIDE.cells(columns, lines, gap=16)[0]
    cards = [blend_card(word, word.syllable_of(letter), cell.width, cell.height) for word in words]
    with film.together():
        actors = [film.enter(card, "pop", 6) for card in grid(cards, columns, INSIDE.inset(-8))]
    film.read_out(actors, by=1.04)


def play(film, lesson):
    (letter,) = lesson.letters
    words = [WORDS[hanzi] for hanzi in _WORDS[letter].split()]
    with film.together():
        film.tell(TASK)
        lines = film.enter(grid_across(_LETTERS), "fade")
        back = film.enter(card_back(_CARD.width, _CARD.height, lesson.unit.colour).at(_CARD.centre))
        alone = film.enter(on_grid(letter, _LETTERS.x).model(), "pop", 14)
        film.hold(alone, speech_frames(TASK) - 19)
        film.leave(alone, frames=5)
    # The rule of the dots is told once; after that it no longer breaks the rhythm of a blend.
    first_with_dots = next((word for word in words if word.syllable_of(letter).drops_dots), None)
    for word in words:
        shown = _blend(film, word, letter, back, explained=word is first_with_dots)
        with film.together():
            film.leave(shown, frames=5)
            if word is words[-1]:
                film.leave(lines, back, frames=5)
            else:
                film.change(back, 5, scaleX=1, alpha=1)
    _sum_up(film, words, letter)
