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
from .word_cards import MARKER, blend_card, card_back, word_card_and_picture

TASK = phrase("跟我拼一拼", "gen1 wo3 pin1 yi5 pin1")
_DOTS_OFF = phrase("去掉两点", "qu4 diao4 liang3 dian3")

# As many as leave the child time to repeat each.
# Their syllables need no final but the six simple ones.
_WORDS = {
    "y": "鸭子 牙齿 衣服 鱼 叶子",
    "w": "青蛙 蜗牛 袜子 乌龟",
    "b": "八 菠萝 鼻子 笔 爸爸",
    "p": "爬山 皮球 葡萄",
    "m": "妈妈 蘑菇 马 木头",
    "f": "沙发 蝙蝠 斧子",
    "d": "大象 笛子 地图",
    "t": "梯子 拼图 塔 兔子",
    "n": "拿苹果 泥巴 女孩",
    "l": "梨 喇叭 鹿 驴",
    "g": "鸽子 鼓 香菇",
    "k": "蝌蚪 卡车 哭",
    "h": "河马 狐狸 老虎",
    "j": "鸡 橘子 锯子",
    "q": "七 企鹅 气球 曲奇",
    "x": "西瓜 洗 嘘",
    "z": "足球 砸核桃 紫色",
    "c": "擦 厕所 刺猬",
    "s": "洒水 绿色 螺丝 四",
    "zh": "猪 竹子 蜘蛛",
    "ch": "车 茶 尺子",
    "sh": "书 蛇 树 狮子",
    "r": "热 日出 热狗",
}

_LETTERS, _CARD = INSIDE.columns(2, 1, gap=18)
_TURN = 13  # with the end of the picture's motion and the next entrance, over a second
_PADDING = 30
_LEAST_GAP, _MOST_GAP = 62, 130  # between the tiles, where the plus sign stands


def _tile(writing, colour, padding=_PADDING):
    """Lies behind the writing, over all three spaces of the grid."""
    reach = max(abs(x - writing.x) for stroke in writing.strokes for x, _ in stroke.points(12))  # j's tail sticks out
    width = max(writing.width + 2 * padding, 2 * (reach + padding), 140)
    return shape(rect(-width / 2, -2 * SPACE - 6, width, 3 * SPACE + 12, colour, 24)).sized(width, 0)


class _Part:
    """An initial or a final that comes in on its tile at x. `joined_x` is where it stands in the syllable."""

    def __init__(self, pinyin, tile, x, joined_x):
        self._pinyin, self._tile, self.x, self._joined_x = pinyin, tile, x, joined_x

    def enter(self, film):
        self.backing = film.enter(self._tile.at(self.x, BASELINE), "fade", 5)
        self.inks = [film.enter(on_grid(self._pinyin, self.x).model(), "pop", 5)]

    def slide(self, film):
        film.change(self.backing, 8, x=self._joined_x, alpha=0)
        for ink in self.inks:
            film.change(ink, 8, x=self._joined_x)


def _parts(syllable):
    """The initial, the final, and the x of the gap between them."""
    width = on_grid(syllable.text, 0).width
    initial, final = on_grid(syllable.initial, 0), on_grid(syllable.toned_final.text, 0)
    padding = min(_PADDING, (_LETTERS.width - _LEAST_GAP - initial.width - final.width) / 4)
    blue, red = _tile(initial, translucent(INITIAL, 0.13), padding), _tile(final, translucent(FINAL, 0.13), padding)
    gap = min(_MOST_GAP, _LETTERS.width - blue.width - red.width)
    gap_x = _LETTERS.x + (blue.width - red.width) / 2
    return (
        _Part(initial.text, blue, gap_x - (gap + blue.width) / 2, _LETTERS.x - (width - initial.width) / 2),
        _Part(final.text, red, gap_x + (gap + red.width) / 2, _LETTERS.x + (width - final.width) / 2),
        gap_x,
    )


class _Blend:
    """One word's turn. A whole syllable comes in one piece."""

    def __init__(self, film, word, letter):
        self._film, self._word, self._letter = film, word, letter
        self.syllable = word.syllable_of(letter)
        self._writing = on_grid(self.syllable.text, _LETTERS.x)
        self._model = self._writing.model(WHOLE if self.syllable.is_whole else None)
        self._initial, self._final, self._gap_x = _parts(self.syllable)

    def begin(self):
        """Brings in what will be said first."""
        if self.syllable.is_whole:
            self._pieces = [self._film.enter(self._model, "pop", 5)]
        else:
            self._initial.enter(self._film)

    def finish(self, back, *, explains_dots):
        """Turns up the card whose `back` is given. Returns the actors left on the board."""
        film = self._film
        if not self.syllable.is_whole:
            self._join(explains_dots)
        with film.together():
            tile = film.enter(_tile(self._writing, translucent(MARKER, 0.6)).at(_LETTERS.x, BASELINE), "fade", 4)
            joined = film.put(self._model)
            film.cut(self._pieces)
            film.say(self.syllable)
            film.pop(joined, 12, by=1.06)
            film.hold(back, speech_frames(self.syllable) - 4)
            film.change(back, 4, "in", scaleX=0.02, alpha=0)
        parts = word_card_and_picture(self._word, self._letter, _CARD, whole_syllable=True)
        with film.together():
            card, image = (film.turn_up(part, 4) for part in parts)
            film.name_picture(self._word, image)
        return [tile, joined, card, image]

    def _join(self, explains_dots):
        film, initial, final = self._film, self._initial, self._final
        with film.together():
            film.say(LETTERS[self.syllable.initial].name)
            film.pop(initial.inks[0], 12, by=1.06)
        film.wait(0, stretch=0.3)
        with film.together():
            plus = film.enter(PLUS.at(self._gap_x, BASELINE - SPACE / 2), "fade", 5)
            final.enter(film)
            film.say(self.syllable.toned_final)
        film.wait(0, stretch=0.2)
        if self.syllable.drops_dots:
            with film.together():
                self._drop_dots(28 if explains_dots else 14)
                if explains_dots:
                    film.tell(_DOTS_OFF)
        with film.together():
            film.leave(plus, frames=3)
            initial.slide(film)
            final.slide(film)
        self._pieces = [initial.backing, final.backing, initial.inks, final.inks]

    def _drop_dots(self, frames):
        """The dots of ü float away and the tone mark sinks into their place."""
        film, x, half = self._film, self._final.x, frames // 2
        dotted, plain = on_grid(self.syllable.toned_final.text, x), on_grid(self.syllable.written_final, x)
        sink = plain.marks.strokes[0].point(0)[1] - dotted.marks.strokes[0].point(0)[1]
        film.cut(self._final.inks)
        body, mark, dots = (film.put(shown.model()) for shown in (plain.bare, dotted.marks, dotted.dots))
        film.change(dots, half, "out", x=x - 110, y=BASELINE - 14, rotation=-12)
        film.change(dots, half, "in", x=x - 120, y=BASELINE - 70, alpha=0)
        film.cut(dots)
        film.hold(mark, half)
        film.move(mark, x, BASELINE + sink, half)
        self._final.inks = [body, mark]


def _sum_up(film, words, letter):
    columns, lines = {3: (3, 1), 4: (2, 2), 5: (3, 2)}[len(words)]
    cell = INSIDE.cells(columns, lines, gap=16)[0]
    cards = [blend_card(word, letter, cell) for word in words]
    with film.together():
        actors = [film.enter(card, "pop", 6) for card in grid(cards, columns, INSIDE.inset(-8))]
    film.read_out(actors, by=1.04)


def play(film, lesson):
    (letter,) = lesson.letters
    words = [WORDS[hanzi] for hanzi in _WORDS[letter].split()]
    blends = [_Blend(film, word, letter) for word in words]
    for syllable in (blend.syllable for blend in blends):
        if not syllable.is_whole and syllable.final not in lesson.taught:
            raise ValueError(f"{syllable.text} blends a final that lesson {lesson.number} does not know")
    # The rule of the dots is told once; after that it no longer breaks the rhythm of a blend.
    first_with_dots = next((blend for blend in blends if blend.syllable.drops_dots), None)

    for_guide, for_letter = _LETTERS.columns(2, 3)
    shown = [film.put(grid_across(for_letter)), film.put(on_grid(letter, for_letter.x).model())]
    lines = film.put(grid_across(_LETTERS).but(alpha=0))
    back = film.put(card_back(_CARD.width, _CARD.height, lesson.unit.colour).at(_CARD.centre))
    with film.greeting(TASK, for_guide.x, scale=1.8):
        film.pop(shown[1], 24, by=1.06)
        film.sway(back, 36)
    for blend in blends:
        film.leave(shown, frames=3)
        with film.together():
            film.fade(lines, 1, 3)
            film.change(back, 5, scaleX=1, alpha=1)
            blend.begin()
        shown = blend.finish(back, explains_dots=blend is first_with_dots)
        film.your_turn(_TURN, stretch=0.5 if blend is blends[-1] else 0.8)
    film.leave(shown, lines, back, frames=5)
    _sum_up(film, words, letter)
