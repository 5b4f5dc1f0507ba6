"""The cover: the guide greets the child, the six vowels float up on balloons, and then all is at rest."""

from ..curriculum import UNITS
from ..kit.buttons import PLAY_ICON, round_button
from ..kit.cards import as_button, card
from ..kit.figures import talking_guide
from ..kit.frame import title
from ..kit.module import module
from ..kit.palette import AMBER, BLUE, GREEN, INK, ORANGE, PINK, PURPLE, RED, SOFT_INK, WHITE, lighten
from ..kit.phrases import phrase, pinyin_text
from ..kit.pieces import group, shape
from ..kit.scenery import scenery
from ..kit.shapes import ellipse, line, polygon, radial
from ..kit.text import text
from ..kit.timeline import clip, tween

_GREETING = phrase("小朋友，我们一起学拼音吧！", "xiao3 peng2 you3 wo3 men5 yi4 qi3 xue2 pin1 yin1 ba5")
_BALLOONS = (
    ("a", RED, 116, 296),
    ("o", AMBER, 208, 196),
    ("e", BLUE, 296, 296),
    ("i", PURPLE, 984, 296),
    ("u", PINK, 1072, 196),
    ("ü", GREEN, 1164, 306),
)


def _name_board():
    columns = (("pin1", "拼", -122), ("yin1", "音", 122))
    signs = [(pinyin_text(said, 112).at(x, -50), text(hanzi, 150, INK).at(x, 122)) for said, hanzi, x in columns]
    return as_button(card(540, 324, signs, edge=lighten(ORANGE, 0.4)).saying("pin1_yin1")).at(640, 318)


def _balloon(letter, colour, delay):
    skin = shape(
        polygon([(0, 56), (-9, 71), (9, 71)], colour),
        ellipse(0, 0, 53, 63, radial(-18, -24, 80, lighten(colour, 0.35), colour)),
    )
    label = pinyin_text(letter, 88, WHITE).at(0, 26)
    string = shape(line("M0 70C-14 96 14 116 0 150", lighten(SOFT_INK, 0.4), 2))
    balloon = group(string, as_button(group(skin, label).sized(106, 126).saying(label), halo=False))
    landed = 30 + delay
    return clip(tween(balloon, {1: {"y": 40 + 2 * delay}, landed: {"y": 0}}, "out"), frames=landed, stops=[landed])


def modules():
    yield module(
        "face",
        "face",
        scenery(UNITS[1], bare=True),
        title(_GREETING),
        [_balloon(letter, colour, 5 * n).at(x, y) for n, (letter, colour, x, y) in enumerate(_BALLOONS)],
        _name_board(),
        talking_guide(_GREETING, 260).at(190, 704),
        group(round_button(ORANGE, PLAY_ICON, 84, hand=False)).named("_menu").at(640, 604),
    )
