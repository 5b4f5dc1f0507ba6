"""Scenes in which things are taken to the home that bears their letter."""

from itertools import cycle

from ...curriculum import LESSONS, WORDS
from ...kit.cards import as_button, picture_card, slot
from ...kit.palette import BLUE, BROWN, CREAM, FINAL, GREEN, INK, ORANGE, SHADOW, WHITE, darken, lighten
from ...kit.phrases import phrase, pinyin_text
from ...kit.pieces import group, picture, shape
from ...kit.shapes import centred_rect, circle, ellipse, line, path, polygon, rect
from .parts import (
    COLOURS, DROP_HERE, WOOD, Scene, across, lawn, letter_tile, lower_row, piece, reach, speaking, target
)

_STRAW = "#e9b955"
_ROOMS = ((-54, 0), (54, 0))


def _house(colour):
    roof = [(-114, -72), (-80, -226), (80, -226), (114, -72)]
    return shape(
        rect(44, -252, 26, 40, darken(colour, 0.2), 4),
        rect(-115, -72, 230, 150, lighten(colour, 0.55), 6),
        polygon(roof, colour, stroke=colour, width=12, join="round"),
    )


def _houses(_row):
    """The two pictures of a house lie to either side of their origins, and so come to stand side by side in it."""
    homes = {"d": "大象 笛子", "t": "兔子 桃子", "n": "牛 鸟", "l": "梨 鹿"}
    pitch, y, size = 256, 388, 104
    spots = dict(zip(homes, across(len(homes), pitch)))
    shelf = shape(rect(126, y + 76, 1028, 14, WOOD, 7))
    # Two places, so that the second picture is not let go beneath the first.
    rooms = group(shape(centred_rect(220, 120, WHITE, 20)), [slot(size, size).at(room) for room in _ROOMS])
    setting = [
        [_house(colour).at(x, y), speaking(letter_tile(letter, 132, 144).at(x, y - 149)), rooms.at(x, y)]
        for (letter, x), colour in zip(spots.items(), COLOURS)
    ]
    targets = [target((x, y), reach(pitch, size), 170, 30, letter) for letter, x in spots.items()]
    words = [WORDS[hanzi] for pair in homes.values() for hanzi in pair.split()]
    keys = [word.syllables[0].initial for word in words]
    cards = [picture_card(word, size, size, hanzi=False) for word in words]
    floor, faces = lower_row(cards, [spots[key] for key in keys], gap=12)
    pieces = list(map(piece, faces, keys, cycle(_ROOMS)))
    task = phrase("听声母，把图片送回家", "ting1 sheng1 mu3 ba3 tu2 pian4 song4 hui2 jia1")
    return Scene(task, [setting, shelf, floor], targets, pieces)


_BASKET = shape(
    ellipse(0, 152, 104, 8, SHADOW),
    line("M-108 -60C-118 -232 118 -232 108 -60", darken(_STRAW, 0.2), 12),
    path("M-120 40H120L98 138Q94 152 76 152H-76Q-94 152 -98 138Z", _STRAW),
    line("".join(f"M{x} 100L{0.88 * x} 148" for x in range(-90, 91, 30)) + "M-100 122Q0 140 100 122",
         darken(_STRAW, 0.2), 3),
    rect(-116, -108, 232, 216, lighten(_STRAW, 0.72), 56, stroke=darken(_STRAW, 0.12), width=14),
    line("".join(f"M{n} -113l8 10M{n} 103l8 10M-121 {n}l10 8M111 {n}l10 8" for n in range(-58, 59, 18)), _STRAW, 4),
)


def _fruit(word, size):
    disc = shape(circle(0, 0, size / 2 - 2, "#e2f1fc", stroke=BLUE, width=4))
    return group(disc, picture(word, 0.72 * size)).sized(size, size).saying(word)


def _baskets(_row):
    """Either basket marked k takes any picture, so each picture has a corner of its own in all of them."""
    pitch, y, size = 262, 334, 98
    spots = across(4, pitch)
    baskets = (("g", spots[0]), ("t", spots[2]), ("k", spots[1]), ("k", spots[3]))
    setting = [[_BASKET.at(x, y), speaking(letter_tile(letter, 112, 116).at(x, y - 158))] for letter, x in baskets]
    targets = [target((x, y), reach(pitch, size), 170, 90, look=DROP_HERE) for _, x in baskets]
    shelf, faces = lower_row([_fruit(WORDS[hanzi], size) for hanzi in ("卡车", "裤子", "蝌蚪", "筷子")])
    corners = ((-52, -48), (52, 52), (52, -48), (-52, 52))
    task = phrase("听声母，把图片放进篮子里", "ting1 sheng1 mu3 ba3 tu2 pian4 fang4 jin4 lan2 zi5 li3")
    pieces = [piece(face, offset=corner) for face, corner in zip(faces, corners)]
    return Scene(task, [setting, shelf], targets, pieces, lawn(LESSONS[24].unit))


def _fish_outline(fill, **style):
    return path("M-92 0C-66 -72 30 -72 58 -12L94 -42Q80 0 94 42L58 12C30 72 -66 72 -92 0Z", fill, **style)


def _fish():
    body = shape(
        _fish_outline(lighten(ORANGE, 0.15)),
        ellipse(-6, 0, 40, 46, CREAM),
        circle(-64, -12, 9, WHITE),
        circle(-66, -12, 5, INK),
        line("M-80 10Q-72 16 -64 12", darken(ORANGE, 0.4), 3),
    )
    label = pinyin_text("ü", 84)
    return group(body, label.at(-6, 31)).sized(190, 116).saying(label)


def _pond_letter(with_bubbles):
    bubbles = shape(circle(x, -31, 7, WHITE, stroke=FINAL, width=5) for x in (-12, 12)) if with_bubbles else None
    face = group(pinyin_text("u", 96).at(0, 34), bubbles).sized(68, 96).saying("v1" if with_bubbles else "u1")
    return as_button(face, halo=False)


_SHORE = "M-184 -20C-190 -130 -90 -170 -10 -152S190 -170 184 -30S150 170 10 160S-178 130 -184 -20Z"
_WATER = lighten(BLUE, 0.74)
_POND = shape(
    path(_SHORE, _WATER, stroke="#eadcb4", width=14),
    line("M-138 14q8 -8 16 0t16 0M106 22q8 -8 16 0t16 0", WHITE, 4),
    line("M-160 140Q-168 100 -182 84M-154 142V84M-148 144Q-140 116 -128 106", GREEN, 6),
    line("M-154 88V66", BROWN, 12),
)


def _ponds(_row):
    pitch, y = 396, 306
    left, middle, right = across(3, pitch)
    setting = [
        [_POND.at(x, y), picture("lotus", 62).at(x + 140, y + 122),
         [_pond_letter(x == right).at(x + 76 * (n - 1.5), y - 58) for n in range(4)]]
        for x in (left, middle, right)
    ]
    hollow = shape(_fish_outline(WHITE, stroke=lighten(ORANGE, 0.3), width=4))
    targets = [target((x, y + 66), reach(pitch, 190), 150, 50, look=hollow) for x in (right, left, middle)]
    bowl = shape(ellipse(380, 556, 124, 66, _WATER, stroke="#eadcb4", width=10))
    task = phrase("把小鱼送到{}的池塘里", "ba3 xiao3 yu2 song4 dao4 de5 chi2 tang2 li3", "ü")
    return Scene(task, [setting, bowl], targets, [piece(_fish().at(380, 556))], lawn(LESSONS[9].unit))


SCENES = {(9, 2): _ponds, (22, 3): _houses, (24, 1): _baskets}
