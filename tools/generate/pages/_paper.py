"""What the pages that are drawn on share.

Whatever speaks lies beside the paper, never on it: a press on the paper starts a stroke, and would speak every time.
"""

from functools import partial
from typing import Callable, NamedTuple

from ..curriculum import LETTERS
from ..kit.buttons import CLEAR_ALL, UNDO
from ..kit.cards import as_button, card, panel
from ..kit.figures import pen_cursor
from ..kit.layout import Box
from ..kit.letters import Writing, grid
from ..kit.palette import PICTURE_EDGE, WHITE
from ..kit.pieces import button, shape
from ..kit.pinyin import mark
from ..kit.shape_pictures import shape_icon
from ..kit.shapes import rect

SHEET = Box(160, 124, 1136, 608)  # on a game page: between the guide and the tools
TOOLS_X = 1207
OFF_STAGE = (-200, -200)  # where a cursor waits for its first frame, so that it is not seen to jump

CLEAR_BUTTONS = (UNDO.named("clear_btn"), CLEAR_ALL.named("allClear_btn"))

_RIM, _MARGIN, _CARD_HEIGHT = 4, 18, 148
_MARK_HEIGHT = 1.44  # spaces above the baseline


def paper(box, fill=WHITE, edge=PICTURE_EDGE):
    return panel(box.width, box.height, edge, fill).at(box.centre)


def region(box):
    """The shape inside the rim of that paper, to mask the ink."""
    inner = box.inset(_RIM)
    return shape(rect(inner.left, inner.top, inner.width, inner.height, WHITE, 22))


def board(box, clears=True):
    """The instances of a drawing board on that paper, to go above all else."""
    tools = [tool.at(TOOLS_X, y) for tool, y in zip(CLEAR_BUTTONS, (366, 476))] if clears else None
    return [button(region(box)).named("huabu_mask"), tools, pen_cursor().named("penmc").at(OFF_STAGE)]


def ruling(box):
    """The baseline and the space of the grid that fills that paper."""
    space = (box.height - 2 * _MARGIN) // 3
    return box.y + space / 2, space


def ruled_paper(box, edge=PICTURE_EDGE):
    baseline, space = ruling(box)
    return [paper(box, edge=edge), grid(box.left + _MARGIN, baseline, box.width - 2 * _MARGIN, space)]


def lone_mark(tone, x, y, space):
    """The Writing of a tone mark alone, centred on x, y, as large as on a grid of that space."""
    return Writing(mark("o", tone), x, y + _MARK_HEIGHT * space, space).marks


def letter_button(letter):
    """The letter that a page is about, above the tools."""
    face = card(112, 150, grid(-46, 21, 92, 42), Writing(letter, 0, 21, 42).model())
    return as_button(face.saying(LETTERS[letter].name).at(TOOLS_X, SHEET.top + 75))


def model_card(width, *content):
    """A card of a copybook."""
    return card(width, _CARD_HEIGHT, content)


def model_face(written, said, width, pictured=False):
    """A copybook's card with a letter on the grid, and perhaps its picture."""
    lines, x = (width / 2 - 24, width / 4 - 12) if pictured else (width - 40, 0)
    model = [grid(x - lines / 2, 20, lines, 41), Writing(written, x, 20, 41).model()]
    return model_card(width, shape_icon(written, -width / 4 + 4, 0, 124) if pictured else None, model).saying(said)


class Exercise(NamedTuple):
    """A column of a copybook."""

    card: Callable  # makes the model's face from its width
    copies: Callable  # makes what is to be traced from its stretch of the grid, the baseline and the space


def faint_copies(written, count, stretch, baseline, space, guided=False):
    """Copies to trace, spread over a stretch of grid; the first of them may show the strokes' order."""
    copies = [Writing(written, cell.x, baseline, space) for cell in stretch.columns(count)]
    return [[copy.faint() for copy in copies], copies[0].guides() if guided else None]


def letter_exercise(letter):
    return Exercise(
        partial(model_face, letter, LETTERS[letter].name, pictured=True), partial(faint_copies, letter, 2, guided=True)
    )


def copybook(box, exercises, edge=PICTURE_EDGE, clears=True):
    """A drawing board of one grid, beneath a row of speaking cards."""
    sheet = box._replace(top=box.top + _CARD_HEIGHT + 14)
    content = [ruled_paper(sheet, edge)]
    for cell, exercise in zip(box.columns(len(exercises), gap=16), exercises):
        content.append(as_button(exercise.card(cell.width).at(cell.x, box.top + _CARD_HEIGHT / 2)))
        content.append(exercise.copies(cell.inset(12, 0), *ruling(sheet)))
    return [content, board(sheet, clears)]
