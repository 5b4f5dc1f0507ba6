"""Line matching: `mc`k shows pinyin, and `nc`k is the picture whose word begins with that sound."""

from typing import Callable, NamedTuple

from ..curriculum import WORDS
from ..kit.cards import picture_card
from ..kit.figures import guide
from ..kit.game import game_page
from ..kit.palette import AMBER, BROWN, PURPLE, YELLOW
from ..kit.phrases import Sentence, phrase
from ..kit.pieces import group, shape
from ..kit.shapes import ellipse
from ..rows import read_rows
from . import _holders as holders
from ._matching import COLOURS, lower_row, upper_row


class Scene(NamedTuple):
    task: Sentence
    holder: Callable
    pairs: dict
    colours: tuple = COLOURS
    aloft: bool = False  # the holders hang or fly above the pictures
    artwork: tuple = (guide(),)  # the row names the first of these


_LISTEN = phrase("听一听，连一连", "ting1 yi5 ting1 lian2 yi5 lian2")
_TONES = phrase("听声调，连一连", "ting1 sheng1 diao4 lian2 yi5 lian2")
_READ = phrase("读拼音，连图画", "du2 pin1 yin1 lian2 tu2 hua4")
_INITIALS = phrase("连一连开头的声母", "lian2 yi5 lian2 kai1 tou2 de5 sheng1 mu3")

_APPLE_GREEN = "#8bc34a"

_RIPPLES = tuple(
    group(shape(ellipse(0, 0, size, size / 4, "none", stroke="#ffffff99", width=3) for size in (14, 30))).at(spot)
    for spot in ((180, 430), (1120, 440), (410, 650), (520, 686), (770, 654), (880, 690))
)

_SCENES = {
    1: Scene(_LISTEN, holders.flower, {"a1": "妈妈", "o1": "菠萝", "e2": "鹅", "e4": "鳄鱼"}),
    6: Scene(_TONES, holders.lily_pad, {"i1": "鸡", "i2": "梨", "i3": "笔", "i4": "蜜蜂"},
             artwork=(*_RIPPLES, guide())),
    11: Scene(_READ, holders.egg, {"wa1": "蛙", "wa4": "袜子", "wo1": "蜗牛", "wu1": "乌龟", "wu3": "五"}),
    13: Scene(_READ, holders.apple, {"ba4": "爸爸", "bi2": "鼻子", "bi3": "笔", "bo1": "菠萝"},
              colours=(_APPLE_GREEN, AMBER, YELLOW, _APPLE_GREEN), aloft=True),
    19: Scene(_READ, holders.book, {"ti1": "梯子", "ta3": "塔", "tu2": "图", "tu3": "土豆", "tu4": "兔子"}),
    22: Scene(_INITIALS, holders.block, {"d": "笛子", "t": "梯子", "n": "鸟", "l": "鹿"}),
    29: Scene(_READ, holders.kite, {"xi1": "西瓜", "xi3": "洗", "ji1": "鸡", "qi1": "七"}, aloft=True),
    32: Scene(_READ, holders.mushroom, {"ca1": "擦", "ci2": "磁铁", "ci4": "刺猬", "zu2": "足球"},
              colours=(AMBER, BROWN, PURPLE, AMBER)),
}


def modules():
    for row in read_rows("games/matching"):
        scene = _SCENES[row.lesson]
        labels = [scene.holder(sound, colour) for sound, colour in zip(scene.pairs, scene.colours)]
        pictures = [picture_card(WORDS[hanzi], 168, 172) for hanzi in scene.pairs.values()]
        label_row, picture_row = (upper_row, lower_row) if scene.aloft else (lower_row, upper_row)
        items = label_row("mc", labels, halo=False), picture_row("nc", pictures, seed=row.lesson)
        names = row.get("artwork", ())
        artwork = [piece.named(name) for piece, name in zip(scene.artwork, names)], scene.artwork[len(names):]
        yield game_page(row.lesson, row.game, "matching", scene.task, artwork, items)
