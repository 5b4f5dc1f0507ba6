"""Scenes in which things are taken to the home that bears their letter."""

from itertools import cycle

from ...curriculum import LESSONS, WORDS
from ...kit.cards import as_button, picture_card, slot
from ...kit.palette import BLUE, BROWN, CREAM, FINAL, GREEN, INK, ORANGE, SHADOW, WHITE, darken, lighten
from ...kit.phrases import phrase, pinyin_text
from ...kit.pieces import group, picture, shape
from ...kit.scenery import lawn
from ...kit.shapes import centred_rect, circle, ellipse, line, linear, path, polar, polygon, rect
from .parts import (
    COLOURS, DROP_HERE, WOOD, Scene, across, letter_tile, lower_row, piece, reach, speaking, target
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


def _basket():
    """Seen from the front and above, with its origin in the middle of the opening."""
    dark = darken(_STRAW, 0.22)
    bands = "".join(f"M{-w} {y}Q0 {y + 74} {w} {y}" for w, y in ((117, 66), (113, 96), (107, 126), (100, 156)))
    ribs = "".join(f"M{x} 60Q{x} 150 {0.8 * x} {210 - x * x / 900:.0f}" for x in range(-96, 97, 32))
    inner_bands = "".join(f"M{-w} {y}Q0 {y - 110} {w} {y}" for w, y in ((114, -4), (106, 34), (80, 66)))
    heights = {x: 92 * (1 - (x / 116) ** 2) ** 0.5 for x in range(-90, 91, 36)}
    inner_ribs = "".join(f"M{x} {-height:.0f}L{0.8 * x} {height:.0f}" for x, height in heights.items())
    return shape(
        ellipse(0, 208, 100, 10, SHADOW),
        path("M-120 0Q-122 130 -90 194Q0 232 90 194Q122 130 120 0Z", _STRAW),
        line(bands + ribs, dark, 3),
        ellipse(0, 0, 116, 92, linear(0, -92, 0, 92, lighten(_STRAW, 0.2), darken(_STRAW, 0.45))),
        line(inner_bands + inner_ribs, darken(_STRAW, 0.3), 2),
        ellipse(0, 0, 116, 92, stroke=dark, width=16),
        line([(116 * x, 92 * y) for x, y in (polar(1 + 0.05 * (-1) ** n, 5 * n) for n in range(73))], _STRAW, 4),
    )


def _baskets(_row):
    """Either basket marked k takes any picture, so each picture has a corner of its own in all of them."""
    pitch, y, size = 266, 256, 112
    spots = across(4, pitch)
    baskets = (("g", spots[0]), ("t", spots[2]), ("k", spots[1]), ("k", spots[3]))
    setting = [[_basket().at(x, y), speaking(letter_tile(letter, 108, 112).at(x, y + 162))] for letter, x in baskets]
    targets = [target((x, y), reach(pitch, size), 60, 170, look=DROP_HERE) for _, x in baskets]
    words = [WORDS[hanzi] for hanzi in ("卡车", "裤子", "蝌蚪", "恐龙")]
    shelf, faces = lower_row([picture(word, size).saying(word) for word in words])
    corners = ((-52, -54), (50, 40), (52, -54), (-50, 40))
    task = phrase("听声母，把东西放进篮子里", "ting1 sheng1 mu3 ba3 dong1 xi5 fang4 jin4 lan2 zi5 li3")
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
_STONES = ((-96, 152, 22), (-62, 162, 15), (52, 160, 19), (166, -104, 18), (148, -128, 13))
_POND = shape(
    path(_SHORE, linear(0, -150, 0, 160, lighten(_WATER, 0.6), lighten(BLUE, 0.5)), stroke="#eadcb4", width=14),
    [(ellipse(x, y + 3, r, 0.7 * r, "#9aa5ae"), ellipse(x, y, r, 0.62 * r, "#c3cbd1")) for x, y, r in _STONES],
    path("M-92 -122L-62 -134C-80 -146 -126 -136 -126 -120C-126 -102 -62 -100 -56 -122Z", lighten(GREEN, 0.2)),
    line("M-138 14q8 -8 16 0t16 0M106 22q8 -8 16 0t16 0", WHITE, 4),
    line("M-160 140Q-168 100 -182 84M-154 142V84M-148 144Q-140 116 -128 106", GREEN, 6),
    line("M-154 88V66", BROWN, 12),
)


_GARDEN = (
    ("tulip", 70, 840, 590), ("tulip", 54, 884, 604), ("sunflower", 92, 980, 584), ("butterfly", 56, 720, 536)
)
_BOWL = shape(
    ellipse(0, 84, 96, 9, SHADOW),
    path("M-92 -76C-150 -30 -140 60 -70 84H70C140 60 150 -30 92 -76Z", "#f2fbff", stroke=WHITE, width=6),
    path("M-112 -48C-140 0 -124 60 -68 80H68C124 60 140 0 112 -48Q56 -60 0 -48T-112 -48Z", lighten(BLUE, 0.6)),
    line("M-98 -77H98", WHITE, 10),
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
    dwellers = (("frog", left), ("duck", middle), ("turtle", right))
    friends = [picture(name, 64).at(x + 40, y - 138) for name, x in dwellers]
    flowers = [picture(name, size).at(x, y) for name, size, x, y in _GARDEN]
    task = phrase("把小鱼送到{}的池塘里", "ba3 xiao3 yu2 song4 dao4 de5 chi2 tang2 li3", "ü")
    fish = piece(_fish().at(330, 586))
    return Scene(task, [setting, friends, flowers, _BOWL.at(330, 576)], targets, [fish], lawn(LESSONS[9].unit))


SCENES = {(9, 2): _ponds, (22, 3): _houses, (24, 1): _baskets}
