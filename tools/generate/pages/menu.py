"""The lesson list: a tile for each lesson, on a tray for each unit."""

from ..curriculum import LESSONS, LETTERS, UNITS
from ..kit.buttons import round_button
from ..kit.cards import X_HEIGHT, as_button, card, panel, rules
from ..kit.feedback import STAR
from ..kit.figures import guide
from ..kit.frame import title
from ..kit.layout import Box, row
from ..kit.module import module
from ..kit.palette import FINAL, RED, WHITE, lighten
from ..kit.phrases import phrase, pinyin_text
from ..kit.pieces import group, shape
from ..kit.scenery import scenery
from ..kit.shape_pictures import shape_icon
from ..kit.shapes import arc, circle, line
from ..kit.text import ASCENT, DESCENT, text

_TASK = phrase("选一课，开始学吧！", "xuan3 yi2 ke4 kai1 shi3 xue2 ba5")
_SHELVES = Box(10, 118, 1270, 712)
_UNITS_A_SHELF = 2
_WIDEST, _HEIGHT, _GAP, _TRAY_GAP = 156, 92, 7, 14
_RIM = _GAP + 4  # what a tray adds to its tiles
_ICON = 50
_POWER_ICON = shape(line(arc(0, 2, 17, -52, 232), WHITE, 6), line("M0 -20V0", WHITE, 6))


def _letter(letter, width):
    """Only the grid's middle space is ruled: all four lines would leave the letter half the size."""
    label = pinyin_text(letter, 72, fit=width)
    baseline = {"j": 19, **dict.fromkeys("gpqy", 12)}.get(letter, 26)
    return group(rules(width, X_HEIGHT * label.height / (ASCENT + DESCENT), rows=(-1, 0)), label).at(0, baseline)


def _face(lesson, width):
    """The number has the top left corner to itself; the picture is below it, and the letters take the rest."""
    if lesson.kind == "review":
        letters = text(lesson.title, 38, WHITE, bold=True, fit=width - 14).at(0, 31)
        return [STAR.scaled(0.25).at(0, -22), letters]
    if len(lesson.letters) > 1:
        return [
            [shape_icon(letter, x, -24, 30) for letter, x in zip(lesson.letters, (-17, 13, 44))],
            text(lesson.title, 54, FINAL, bold=True, fit=width - 14).at(0, 32),
        ]
    letter = lesson.letters[0]
    icon = shape_icon(letter, (_ICON - width) / 2 + 6, 14, _ICON)
    room = Box(_ICON + 10 - width / 2, 0, width / 2 - 5, 0)
    if lesson.kind == "tones":
        tones = enumerate(LETTERS[letter].name.four_tones)
        spots = [(toned, room.x + (n % 2 - 0.5) * 30, n // 2 * 40 - 4) for n, toned in tones]
        return [icon, [pinyin_text(toned, 40).at(x, y) for toned, x, y in spots]]
    return [icon, _letter(letter, room.width).moved(room.x, 0)]


def _tile(lesson, width):
    colour = lesson.unit.colour
    fill, badge, ink = (colour, WHITE, colour) if lesson.kind == "review" else (WHITE, colour, WHITE)
    x, y = 17 - width / 2, 17 - _HEIGHT / 2
    number = [shape(circle(x, y, 13, badge)), text(str(lesson.number), 16, ink, bold=True).at(x, y + 6)]
    face = card(width, _HEIGHT, _face(lesson, width), number, edge=fill, fill=fill)
    return as_button(face).named(f"a{lesson.number}")


def _tray(unit, tile_width):
    width = len(unit.lessons) * (tile_width + _GAP) + _RIM
    return panel(width, _HEIGHT + 19, edge=lighten(unit.colour, 0.3), fill=lighten(unit.colour, 0.6))


def _shelves():
    units = list(UNITS.values())
    shelves = [units[start : start + _UNITS_A_SHELF] for start in range(0, len(units), _UNITS_A_SHELF)]
    for shelf, box in zip(shelves, _SHELVES.rows(len(shelves))):
        room = box.width + _TRAY_GAP - len(shelf) * (_RIM + _TRAY_GAP)
        width = min(_WIDEST, room // sum(len(unit.lessons) for unit in shelf) - _GAP)
        trays = row((_tray(unit, width) for unit in shelf), box, gap=_TRAY_GAP)
        yield trays
        for unit, tray in zip(shelf, trays):
            inside = box._replace(left=tray.x - tray.width / 2, right=tray.x + tray.width / 2)
            yield row((_tile(LESSONS[number], width) for number in unit.lessons), inside, gap=_GAP)


def modules():
    # Not where the back button is on other pages: a child who clicks back once too often must not end the program.
    leave = round_button(RED, _POWER_ICON, 42).named("_exit").at(1160, 656)
    backdrop = scenery(UNITS[1], bare=True)
    yield module("menu", "menu", backdrop, title(_TASK), list(_shelves()), guide(112).at(124, 712), leave)
