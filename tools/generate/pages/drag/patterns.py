"""Scenes in which a row of letters has gaps to fill. The pieces wait on a tray at the side."""

from ...curriculum import LESSONS
from ...kit.cards import as_button, centred_pinyin, slot
from ...kit.layout import grid
from ...kit.palette import (
    AMBER, BLUE, BROWN, GREEN, INK, ORANGE, PINK, PURPLE, RED, SLATE, WHITE, darken, lighten, translucent
)
from ...kit.phrases import phrase
from ...kit.pieces import group, picture, shape
from ...kit.scenery import lawn
from ...kit.shapes import centred_rect, circle, ellipse, line, polar, rect
from .parts import SIDE_TRAY, WOOD, Scene, piece, pile, reach, target, tray

_TRAY_ROOM = SIDE_TRAY.inset(6)


def _lettered(letter, size, body):
    """Opaque all over, or a pile's shadows would add up."""
    label = centred_pinyin(letter, 1.1 * size, 1.2 * size, WHITE)
    shift = {"y": -0.1, "i": 0.06, "ü": 0.06}.get(letter, 0) * size
    return group(shape(body), label.moved(0, shift)).sized(size, size).saying(label)


def _round_bead(letter, size, colour):
    return _lettered(letter, size, circle(0, 0, size / 2 - 1.5, colour, stroke=darken(colour, 0.2), width=3))


def _square_bead(letter, size, colour):
    body = centred_rect(size - 3, size - 3, colour, 14, stroke=darken(colour, 0.2), width=3)
    return _lettered(letter, size, body)


def _round_gap(size, colour):
    dots = (circle(*polar(size / 2 - 3, 20 * index), 3, colour) for index in range(18))
    return shape(circle(0, 0, size / 2, lighten(colour, 0.8)), dots)


def _square_gap(size, colour):
    return group(slot(size, size, colour), shape(centred_rect(size - 14, size - 14, lighten(colour, 0.8), 12)))


def _bead_strings(_row):
    """All three strings alternate the same two beads, so that a gap is told by its letter and its shape together."""
    size, pitch, left, right = 92, 104, 296, 1160
    kinds = ((_round_bead, _round_gap, ORANGE), (_square_bead, _square_gap, BLUE))
    setting = [shape(rect(x - 7, 140, 14, 480, WOOD, 7) for x in (left, right)), tray(SIDE_TRAY)]
    slots = []
    for letter, gaps, y in (("a", (2, 5), 196), ("o", (0, 7), 356), ("e", (2, 5), 516)):
        sag = [(left + 68 + pitch * n, y + 24 - 24 * ((n - 3.5) / 4.15) ** 2) for n in range(8)]
        knots = [circle(x, y, 11, PINK) for x in (left, right)]
        setting.append(shape(line([(left, y), *sag, (right, y)], BROWN, 5), knots))
        for n, spot in enumerate(sag):
            bead, gap, colour = kinds[n % 2]
            look = gap(size, colour) if n in gaps else as_button(bead(letter, size, colour), halo=False)
            setting.append(look.at(spot))
        for n in gaps:
            bead, _, colour = kinds[n % 2]
            slots.append(piece(bead(letter, size, colour)).symbol(f"m{len(slots) + 1}").at(sag[n]))
    cells = _TRAY_ROOM.cells(2, 3)
    pieces = [bead.at(cells[cell].centre) for bead, cell in zip(slots, (3, 4, 0, 5, 2, 1))]
    task = phrase("看字母和形状，把珠子补上", "kan4 zi4 mu3 he2 xing2 zhuang4 ba3 zhu1 zi5 bu3 shang4")
    return Scene(task, setting, slots, pieces)


_HEAD = shape(
    line("M-14 -44Q-20 -62 -32 -64M14 -44Q20 -62 32 -64", darken(GREEN, 0.2), 5),
    [circle(32 * side, -64, 7, PINK) for side in (-1, 1)],
    circle(0, 0, 54, "#ffd54a"),
    [(ellipse(18 * side, -10, 6, 8, INK), circle(33 * side, 10, 9, "#ff8a6590")) for side in (-1, 1)],
    line("M-15 14Q0 32 15 14", INK, 4.5),
)
_FEET = shape(line("M-14 40V58H-22M16 40V58H8", BROWN, 7))


def _caterpillars(row):
    size, pitch = 104, 108
    colours = {"y": PURPLE, "w": GREEN}
    setting, targets = [], []
    for pattern, gap, y in (("wwywwyw", 5, 210), ("ywywywy", 2, 368), ("yywyywy", 5, 526)):
        spots = [(440 + pitch * n, y + (5 if n % 2 else -5)) for n in range(len(pattern))]
        setting += [shape(ellipse(710, y + 60, 440, 12, "#a5d87f")), [_FEET.at(spot) for spot in spots]]
        setting += [shape(line([(330, y), *spots], BROWN, 10)), _HEAD.at(330, y - 4)]
        for n, (letter, spot) in enumerate(zip(pattern, spots)):
            bead = as_button(_round_bead(letter, size, colours[letter]).at(spot), halo=False)
            setting.append(_round_gap(size, ORANGE).at(spot) if n == gap else bead)
        targets.append(target(spots[gap], 60, 10, 10, pattern[gap]))
    box = SIDE_TRAY._replace(left=50, right=210, top=170, bottom=490)
    pieces = [
        pile(_round_bead(letter, size, colour).at(cell.centre), letter, row.pieces // 2)
        for (letter, colour), cell in zip(colours.items(), box.rows(2))
    ]
    task = phrase("毛毛虫少了哪一节？补上去", "mao2 mao5 chong2 shao3 le5 na3 yi4 jie2 bu3 shang4 qu4")
    return Scene(task, [setting, tray(box)], targets, sum(pieces, []), lawn(LESSONS[12].unit))


def _wagon(colour):
    return shape(
        line("M-84 30H-60", SLATE, 7),
        rect(-62, -49, 124, 96, lighten(colour, 0.4), 16),
        rect(-64, 36, 128, 11, darken(colour, 0.15), 5),
        [(circle(x, 48, 12, INK), circle(x, 48, 5, WHITE)) for x in (-48, 48)],
    )


def _trains(row):
    size, pitch, rise = 82, 142, 120
    colours = {"a": RED, "o": BROWN, "e": GREEN, "i": BLUE, "u": darken(AMBER, 0.08), "ü": PURPLE}
    tiles = {letter: _square_bead(letter, size, colour) for letter, colour in colours.items()}
    setting, targets = [], []
    for index, pair in enumerate(("ai", "uü", "iu", "üa")):
        y = 184 + rise * index
        setting.append(shape(line([(270, y + 62), (1130, y + 62)], translucent(SLATE, 0.8), 5)))
        for n in reversed(range(5)):
            letter, spot = pair[n % 2], (470 + pitch * n, y - 3)
            setting.append(_wagon(colours[letter]).at(spot[0], y))
            setting.append(as_button(tiles[letter].at(spot)) if n < 2 else slot(size, size, colours[letter]).at(spot))
        setting.append(picture("locomotive", 120).at(334, y + 2))
        half = reach(rise, size + 10) / 2
        targets += [target((470 + pitch * n, y - 3), reach(pitch, size), half, half, pair[n % 2]) for n in (2, 3, 4)]
    piles = [pile(tile, letter, row.pieces) for letter, tile in zip(tiles, grid(tiles.values(), 2, _TRAY_ROOM))]
    task = phrase("照着颜色，把小火车装满", "zhao4 zhe5 yan2 se4 ba3 xiao3 huo3 che1 zhuang1 man3")
    return Scene(task, [setting, tray(SIDE_TRAY)], targets, sum(piles, []), lawn(LESSONS[9].unit))


SCENES = {(5, 2): _bead_strings, (9, 4): _trains, (12, 1): _caterpillars}
