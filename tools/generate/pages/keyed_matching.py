"""Line matching by keys: a few labels `mc`k, each of which gathers several items `nc`k.

The items are listed left to right, in an order that follows no pattern and makes no line so flat that it would touch
a neighbour.
"""

from itertools import cycle

from ..curriculum import LESSONS, WORDS
from ..kit.cards import picture_card
from ..kit.figures import guide
from ..kit.game import game_page
from ..kit.palette import AMBER, PURPLE
from ..kit.phrases import phrase
from ..kit.pinyin import syllables
from ..kit.scenery import lawn
from ..rows import read_rows
from . import _holders as holders
from ._matching import COLOURS, lower_row, upper_row

_ROWS = {row.lesson: row for row in read_rows("games/keyed_matching")}
_TONES = (1, 2, 3, 4)


def _balloons():
    vowels = syllables("a2 o1 e3 a1 o4 e2 a3 e1 a4 o2 e4 o3")
    balloons = [holders.balloon(vowel, colour) for vowel, colour in zip(vowels, cycle(COLOURS))]
    signs = [holders.tone_sign(tone, animal) for tone, animal in zip(_TONES, ("rabbit", "cat", "monkey", "dog"))]
    return (
        phrase("气球是第几声？连一连", "qi4 qiu2 shi4 di4 ji3 sheng1 lian2 yi5 lian2"),
        guide().named(_ROWS[5].artwork),
        lower_row("mc", signs, keys=_TONES, halo=False),
        upper_row("nc", balloons, margin=24, keys=[vowel.tone for vowel in vowels], halo=False),
    )


def _sheep():
    sounds = syllables("yu2 wo3 ya1 wa4 wu1 yu4 wa2 yi3")
    barns = [holders.tone_barn(tone, colour) for tone, colour in zip(_TONES, COLOURS)]
    flock = [holders.sheep(sound) for sound in sounds]
    return (
        phrase("看声调，连线送小羊回家", "kan4 sheng1 diao4 lian2 xian4 song4 xiao3 yang2 hui2 jia1"),
        upper_row("mc", barns, keys=_TONES, halo=False),
        lower_row("nc", flock, margin=30, raised=56, keys=[sound.tone for sound in sounds], halo=False),
    )


def _boats():
    initials = ("g", "k")
    words = [WORDS[hanzi] for hanzi in ("鸽子", "卡车", "裤子", "狗", "蝌蚪", "鼓", "骨头", "哭")]
    keys = [initials.index(word.syllables[0].initial) + 1 for word in words]
    boats = [holders.boat(initial, colour) for initial, colour in zip(initials, (AMBER, PURPLE))]
    return (
        phrase("是{}还是{}？连一连", "shi4 hai2 shi4 lian2 yi5 lian2", *initials),
        guide(),
        lower_row("mc", boats, margin=280, raised=16, keys=(1, 2), halo=False),
        upper_row("nc", [picture_card(word, 132, 140) for word in words], margin=40, keys=keys),
    )


_SCENES = {5: _balloons, 12: _sheep, 26: _boats}
_BACKDROPS = {12: lawn(LESSONS[12].unit)}  # the flock reaches into the farm's buildings


def modules():
    for row in _ROWS.values():
        scene = _SCENES[row.lesson]()
        yield game_page(row.lesson, row.game, "keyed_matching", *scene, backdrop=_BACKDROPS.get(row.lesson))
