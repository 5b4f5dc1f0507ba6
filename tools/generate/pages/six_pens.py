"""The six-pen board: an n for each pen to trace, beside three initials to join to their animals."""

from functools import partial

from ..curriculum import LESSONS, WORDS
from ..kit.cards import letter_card, picture_card
from ..kit.figures import guide
from ..kit.game import game_page
from ..kit.layout import Box, column
from ..kit.letters import Writing
from ..kit.matching import LEFT, RIGHT, matching_items
from ..kit.palette import CLEAR, WHITE, darken, lighten
from ..kit.phrases import phrase
from ..kit.pieces import group, shape
from ..kit.scenery import desk
from ..kit.shapes import path, polygon, rect
from ..rows import read_rows
from ._paper import CLEAR_BUTTONS, paper, region, ruled_paper, ruling

_SHEET = Box(30, 124, 810, 454)
_TRAY = Box(160, 468, 810, 596)
_LABELS, _PICTURES = Box(834, 118, 944, 538), Box(1110, 118, 1256, 538)
_PAIRS = {"n": "牛", "m": "马", "t": "兔子"}


def _crayon(colour):
    """Its tip keeps back from its origin, like any cursor's; an unseen margin makes it easy to take."""
    body = shape(
        rect(30, -27, 98, 54, CLEAR),
        polygon([(16, -3), (42, -14), (42, 14), (16, 3)], colour, stroke=colour, width=4, join="round"),
        rect(42, -18, 82, 36, colour, 6),
        rect(54, -18, 58, 36, lighten(colour, 0.3)),
        [rect(x, -18, 5, 36, darken(colour, 0.3)) for x in (58, 103)],
        path("M70 0C70 -11 96 -11 96 0C96 11 70 11 70 0Z", WHITE),
    )
    return group(body.but(rotation=-52))


def _drawing_half():
    colours = [f"#{colour:06x}" for colour in read_rows("activities/six_pens", "kColours")]
    cells = _SHEET._replace(left=_SHEET.left + 22).inset(16, 0).columns(len(colours))
    letters = [Writing("n", cell.x, *ruling(_SHEET)) for cell in cells]
    homes = [(cell.x - 50, _TRAY.bottom - 10) for cell in _TRAY.inset(14, 0).columns(len(colours))]
    return [
        ruled_paper(_SHEET),
        [letter.faint(lighten(colour, 0.8)) for letter, colour in zip(letters, colours)],
        letters[0].guides(),
        group(region(_SHEET)).named("ss"),
        group(paper(_TRAY, "#fbe6c2", "#d3a268")).named("kuang"),
        [_crayon(colour).named(f"a{n}").at(home) for n, (colour, home) in enumerate(zip(colours, homes), 1)],
    ]


def _matching_half():
    labels = [letter_card(letter, 110, 126) for letter in _PAIRS]
    pictures = [picture_card(WORDS[hanzi], 140, 126) for hanzi in _PAIRS.values()]
    return [
        matching_items("mc", labels, partial(column, box=_LABELS), RIGHT),
        matching_items("nc", pictures, partial(column, box=_PICTURES), LEFT, seed=20),
    ]


def modules():
    task = phrase("选彩笔描{}，再连一连", "xuan3 cai3 bi3 miao2 zai4 lian2 yi5 lian2", "n")
    work = _matching_half(), _drawing_half()
    yield game_page(20, 1, "six_pens", task, guide(), work, bar=CLEAR_BUTTONS, backdrop=desk(LESSONS[20].unit))
