"""The frame of a game page, made from the master table that the game's code runs."""

from functools import cache

from ..curriculum import LESSONS
from ..rows import read_rows
from .buttons import AGAIN, number_button
from .feedback import RIGHT, WRONG
from .frame import button_bar, page

_FEEDBACK = {"None": [], "RightOnly": [RIGHT], "Both": [WRONG, RIGHT]}


@cache
def _games():
    return {(row.lesson, row.game): row for row in read_rows("games/frame")}


def _switches(row):
    first, last = row.switches
    if first == last:
        return [AGAIN.named(f"g{first}")]
    return [
        (number_button(n, n == row.game) if (row.lesson, n) in _games() else AGAIN.but(visible=False)).named(f"g{n}")
        for n in range(first, last + 1)
    ]


def game_page(lesson, game, family, task, *content, runs=None, bar=(), **options):
    """`jy`GAME of the lesson with that number: a `page` with the game's switch buttons and feedback clips.

    `runs` is the row of its family's table, if not its own. `bar` holds more buttons to put beside the switches.
    """
    row = _games()[lesson, game]
    options.setdefault("variant", (runs or row).lesson * 10 + (runs or row).game)
    controls = button_bar(_switches(row), bar)
    return page(LESSONS[lesson], f"jy{game}", family, task, controls, content, _FEEDBACK[row.feedback], **options)
