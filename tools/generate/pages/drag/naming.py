"""Scenes in which the child hears a picture or a character, and drags its pinyin under it."""

from functools import partial

from ...curriculum import WORDS
from ...kit.cards import as_button, card, centred_pinyin, picture_card, slot, syllable_card
from ...kit.palette import AMBER, BLUE, CREAM, INK, ORANGE, PINK, PURPLE, RED, TEAL, WHITE, YELLOW, darken
from ...kit.phrases import phrase
from ...kit.pieces import group, picture, shape
from ...kit.pinyin import syllable, syllables
from ...kit.shapes import circle, line, rect
from ...kit.text import text
from . import stands
from .parts import (
    COLOURS, DROP_HERE, WOOD, Scene, across, knoll, letter_tile, lower_row, piece, reach, short_letter_tile, speaking,
    target
)

_GROUND = 482
_SLOT_Y = _GROUND + stands.SLOT_Y
_CARD = (156, 104)
_TILE = (98, 112)
_PITCHES = {3: 330, 4: 244}

_SYLLABLE_TASK = phrase("听一听，把拼音拖到图下面", "ting1 yi5 ting1 ba3 pin1 yin1 tuo1 dao4 tu2 xia4 mian4")
_INITIAL_TASK = phrase("听一听，把声母拖到图下面", "ting1 yi5 ting1 ba3 sheng1 mu3 tuo1 dao4 tu2 xia4 mian4")


def _words(hanzi):
    return [WORDS[word] for word in hanzi.split()]


def _envelope(sound):
    stripes = shape(
        line([(x, y), (x + 12, y)], BLUE if (x // 24 + (y > 0)) % 2 else PINK, 4)
        for x in range(-54, 54, 24)
        for y in (-44, 44)
    )
    label = centred_pinyin(sound, _CARD[0], 90)
    return card(*_CARD, stripes, label.moved(0, 5), edge=WOOD).saying(label)


def _stands(stand, words, colours):
    spots = across(len(words), _PITCHES[len(words)])
    return spots, [
        [stand(colour).at(x, _GROUND), speaking(picture_card(word, 164, 156).at(x, _GROUND + stands.PICTURE_Y))]
        for word, colour, x in zip(words, colours, spots)
    ]


def _under_pictures(row, task, stand, words, keys, faces, ground=None, colours=COLOURS):
    """Word k takes face k; further faces are left over."""
    spots, setting = _stands(stand, words, colours)
    width = reach(_PITCHES[len(words)], faces[0].width)
    look = DROP_HERE if row.get("look") == "Shown" else None
    targets = [target((x, _SLOT_Y), width, 200, 10, key, look) for x, key in zip(spots, keys)]
    hollows = [slot(*faces[0].size).at(x, _SLOT_Y) for x in spots]
    shelf, faces = lower_row(faces, spots, gap=26 if len(faces) > 4 else 56)
    return Scene(task, [ground, setting, hollows, shelf], targets, list(map(piece, faces, keys)))


def _syllables(stand, hanzi, row, *, spare=None, face=lambda sound: syllable_card(sound, *_CARD), **options):
    words = _words(hanzi)
    sounds = [word.syllables[0] for word in words] + ([syllable(spare)] if spare else [])
    keys = [sound.text for sound in sounds]
    return _under_pictures(row, _SYLLABLE_TASK, stand, words, keys, list(map(face, sounds)), **options)


def _stumps(row):
    words = _words("草莓 伞 足球")
    initials = [word.syllables[0].initial for word in words]
    faces = [short_letter_tile(initial, 132, 108) for initial in initials]
    return _under_pictures(row, _INITIAL_TASK, stands.stump, words, initials, faces, _FOREST_FLOOR, _WARM)


def _stalls(_row):
    """The first stall is a worked example, so its initial is the piece left over."""
    words = _words("爬山 马 笔 斧子")
    sounds = [word.syllables[0] for word in words]
    spots, setting = _stands(stands.stall, words, COLOURS)
    left, right = ([(x + side * 52, _SLOT_Y + 4) for x in spots] for side in (-1, 1))
    finals = [as_button(letter_tile(s.toned_final, *_TILE, "#f0a9a0").at(spot)) for s, spot in zip(sounds, right)]
    example = as_button(letter_tile(sounds[0].initial, *_TILE).at(left[0]))
    hollows = [slot(*_TILE).at(spot) for spot in left[1:]]
    initials = [sound.initial for sound in sounds]
    width = reach(_PITCHES[4], _TILE[0])
    targets = [target(spot, width, 200, 10, key, middle=x) for key, spot, x in zip(initials, left, spots)][1:]
    shelf, faces = lower_row([letter_tile(initial, *_TILE) for initial in initials], spots, gap=80)
    task = phrase("少了哪个声母？拖上去", "shao3 le5 na3 ge5 sheng1 mu3 tuo1 shang4 qu4")
    return Scene(task, [setting, finals, example, hollows, shelf], targets, list(map(piece, faces, initials)))


def _chessman(sign, sound):
    disc = shape(circle(0, 6, 60, darken(WOOD, 0.2)), circle(0, 0, 60, CREAM), circle(0, 0, 52, stroke=RED, width=3))
    carving = [text(sign, 76, ink).at(shift, 27 + shift) for shift, ink in ((2, WHITE), (1, WOOD), (0, INK))]
    return group(disc, carving).sized(120, 120).saying(sound)


def _chess(_row):
    """yì changes its tone and xià has three parts, which no lesson has taught: those two show their numbers."""
    sentence = phrase("我们一起下棋", "wo3 men5 yi4 qi3 xia4 qi2")
    sounds, numbers, spots = syllables("yi4 qi3 xia4 qi2"), "①②③④", across(4, 200)
    board = shape(
        [rect(x, 470, 26, 130, darken(WOOD, 0.1), 8) for x in (234, 1020)],
        rect(226, 226, 828, 266, darken(WOOD, 0.1), 22),
        rect(226, 220, 828, 264, "#efcf9a", 22, stroke=WOOD, width=6),
        line("".join(f"M{x} 224V480" for x in across(3, 200)), "#dcb273", 3),
    )
    players = [picture(f"{who}-light-skin-tone", 84).at(x, 178) for who, x in (("boy", 340), ("girl", 940))]
    said = speaking(card(440, 70, text("我们一起下棋", 52).at(0, 19)).saying(sentence).at(640, 172))
    columns = [
        [as_button(_chessman(sign, sound).at(x + 12, 294), halo=False), text(number, 36).at(x - 68, 266),
         slot(*_CARD).at(x, 420)]
        for sign, sound, number, x in zip("一起下棋", sounds, numbers, spots)
    ]
    labels = [centred_pinyin(sound, 140, 100).moved(0, 6) for sound in sounds]
    badge = shape(circle(0, 0, 19, YELLOW))
    hints = [group(badge, text(number, 34).at(0, 12)).at(-68, -42) if number in "①③" else None for number in numbers]
    cards = [card(*_CARD, label, hint).saying(label) for label, hint in zip(labels, hints)]
    shelf, faces = lower_row(cards, spots, gap=24)
    keys = [sound.text for sound in sounds]
    targets = [target((x, 420), reach(200, _CARD[0] + 14), 140, 4, key) for x, key in zip(spots, keys)]
    task = phrase("听一听，把拼音拖到字下面", "ting1 yi5 ting1 ba3 pin1 yin1 tuo1 dao4 zi4 xia4 mian4")
    return Scene(task, [board, players, said, columns, shelf], targets, list(map(piece, faces, keys)))


_FOREST_FLOOR = knoll("#b4dc98")
_WARM = (RED, AMBER, PURPLE, ORANGE)

SCENES = {
    (12, 2): partial(_syllables, stands.barn, "鸭子 鱼 乌龟 袜子", colours=(RED, BLUE, AMBER, TEAL)),
    (15, 1): partial(_syllables, stands.fruit_tree, "马 蜜蜂 妈妈 蘑菇", colours=_WARM),
    (17, 3): _stalls,
    (30, 2): _chess,
    (31, 1): partial(_syllables, stands.toadstool, "紫色 足球 自行车", ground=_FOREST_FLOOR, colours=(AMBER, RED, TEAL)),
    (34, 1): _stumps,
    (34, 3): partial(_syllables, stands.cart, "刺猬 四 自行车", spare="si1", ground=_FOREST_FLOOR),
    (37, 1): partial(
        _syllables, stands.letter_box, "树 狮子 书 蛇", spare="si1", face=_envelope, ground=knoll("#c3e5ab")
    ),
    (38, 1): partial(_syllables, stands.hot_air_balloon, "日历 梨 热", colours=(PINK, TEAL, BLUE)),
}
