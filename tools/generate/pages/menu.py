"""The lesson list: a tile for each lesson, on a tray for each unit."""

from ..curriculum import LESSONS, LETTERS, UNITS
from ..kit.buttons import round_button
from ..kit.cards import as_button, card, panel, ruled_pinyin
from ..kit.feedback import STAR
from ..kit.figures import guide
from ..kit.frame import title
from ..kit.layout import Box, row
from ..kit.module import module
from ..kit.palette import FINAL, RED, WHITE, lighten
from ..kit.phrases import phrase
from ..kit.pieces import shape
from ..kit.scenery import scenery
from ..kit.shape_pictures import shape_icon
from ..kit.shapes import arc, circle, line
from ..kit.text import text

_TASK = phrase("选一课，开始学吧！", "xuan3 yi2 ke4 kai1 shi3 xue2 ba5")
_SHELVES = Box(10, 118, 1270, 712)
_UNITS_A_SHELF = 2
_WIDTH, _HEIGHT, _GAP = 128, 92, 7
_POWER_ICON = shape(line(arc(0, 2, 17, -52, 232), WHITE, 6), line("M0 -20V0", WHITE, 6))


def _face(lesson):
    if lesson.kind == "review":
        letters = text(lesson.title, 30, WHITE, bold=True, fit=_WIDTH - 16).at(0, 31)
        return [STAR.scaled(0.27).at(0, -17), letters]
    if len(lesson.letters) > 1:
        places = zip(lesson.letters, (-30, 6, 42))
        return [(shape_icon(letter, x, -14, 36), text(letter, 42, FINAL, bold=True).at(x, 34)) for letter, x in places]
    letter = lesson.letters[0]
    icon = shape_icon(letter, -28, 6, 60)
    if lesson.kind == "tones":
        tones = enumerate(LETTERS[letter].name.four_tones)
        return [icon, [text(s.text, 36, FINAL, bold=True).at(18 + n % 2 * 26, n // 2 * 37 - 5) for n, s in tones]]
    return [icon, ruled_pinyin(letter, 56, 78).at(30, 0)]


def _tile(lesson):
    colour = lesson.unit.colour
    fill, badge, ink = (colour, WHITE, colour) if lesson.kind == "review" else (WHITE, colour, WHITE)
    x, y = 13 - _WIDTH / 2, 11 - _HEIGHT / 2
    number = [shape(circle(x, y, 13, badge)), text(str(lesson.number), 16, ink, bold=True).at(x, y + 6)]
    face = card(_WIDTH, _HEIGHT, _face(lesson), number, edge=fill, fill=fill)
    return as_button(face).named(f"a{lesson.number}")


def _tray(unit):
    width = len(unit.lessons) * (_WIDTH + _GAP) + _GAP + 4
    return panel(width, _HEIGHT + 19, edge=lighten(unit.colour, 0.3), fill=lighten(unit.colour, 0.6))


def _shelves():
    units = list(UNITS.values())
    shelves = [units[start : start + _UNITS_A_SHELF] for start in range(0, len(units), _UNITS_A_SHELF)]
    for shelf, box in zip(shelves, _SHELVES.rows(len(shelves))):
        trays = row(map(_tray, shelf), box, gap=16)
        yield trays
        for unit, tray in zip(shelf, trays):
            room = box._replace(left=tray.x - tray.width / 2, right=tray.x + tray.width / 2)
            yield row((_tile(LESSONS[number]) for number in unit.lessons), room, gap=_GAP)


def modules():
    # Not where the back button is on other pages: a child who clicks back once too often must not end the program.
    leave = round_button(RED, _POWER_ICON, 42).named("_exit").at(1070, 656)
    backdrop = scenery(UNITS[1], bare=True)
    yield module("menu", "menu", backdrop, title(_TASK), list(_shelves()), guide(120).at(220, 710), leave)
