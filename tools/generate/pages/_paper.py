"""What the pages that are drawn on share.

Whatever speaks lies beside the paper, never on it: a press on the paper starts a stroke, and would speak every time.
"""

from ..curriculum import LETTERS
from ..kit.buttons import CLEAR_ALL, UNDO
from ..kit.cards import card, panel
from ..kit.figures import pen_cursor
from ..kit.layout import Box
from ..kit.letters import Writing, grid
from ..kit.palette import PICTURE_EDGE, WHITE
from ..kit.pieces import button, shape
from ..kit.pinyin import mark
from ..kit.shape_pictures import shape_icon
from ..kit.shapes import rect

SHEET = Box(160, 124, 1120, 608)  # on a game page
INK_RED = "#ff0000"  # what the red pen writes
OFF_STAGE = (-200, -200)  # where a cursor waits for its first frame, so that it is not seen to jump

CLEAR_BUTTONS = (UNDO.named("clear_btn"), CLEAR_ALL.named("allClear_btn"))

_RIM, _MARGIN = 4, 18
_MARK_HEIGHT = 1.44  # spaces above the baseline


def paper(box, fill=WHITE, edge=PICTURE_EDGE):
    return panel(box.width, box.height, edge, fill).at(box.centre)


def region(*boxes):
    """The shape inside the rims of those papers, to mask the ink."""
    inners = (box.inset(_RIM) for box in boxes)
    return shape(rect(inner.left, inner.top, inner.width, inner.height, WHITE, 22) for inner in inners)


def board(*boxes):
    """The mask and the cursor of a drawing board on those papers."""
    return [button(region(*boxes)).named("huabu_mask"), pen_cursor().named("penmc").at(OFF_STAGE)]


def ruling(box, space=None):
    """The baseline and the space of a grid in the middle of that paper, which by default it fills."""
    space = space or (box.height - 2 * _MARGIN) // 3
    return box.y + space / 2, space


def ruled_paper(box, edge=PICTURE_EDGE, space=None):
    baseline, space = ruling(box, space)
    return [paper(box, edge=edge), grid(box.left + _MARGIN, baseline, box.width - 2 * _MARGIN, space)]


def lone_mark(tone, x, y, space):
    """The Writing of a tone mark alone, centred on x, y, as large as on a grid of that space."""
    return Writing(mark("o", tone), x, y + _MARK_HEIGHT * space, space).marks


def _on_grid(written, x, width, space):
    return [grid(x - width / 2, space / 2, width, space), Writing(written, x, space / 2, space).model()]


def model_card(written, said, width, height):
    """A card with that written on the grid."""
    return card(width, height, _on_grid(written, 0, width - 20, min(height / 3.5, 0.6 * width))).saying(said)


def pictured_card(letter, width, height):
    """A card with the letter beside the picture in which it can be seen."""
    icon = shape_icon(letter, 6 - width / 4, 0, min(height - 24, width / 2 - 16))
    model = _on_grid(letter, width / 4 - 6, width / 2 - 20, height / 3.5)
    return card(width, height, icon, model).saying(LETTERS[letter].name)


def faint_copies(texts, stretch, baseline, space, guided=0):
    """Copies to trace, spread over a stretch of grid; the first `guided` of them show the order of their strokes."""
    copies = [Writing(written, cell.x, baseline, space) for written, cell in zip(texts, stretch.columns(len(texts)))]
    return [[copy.faint() for copy in copies], [copy.guides() for copy in copies[:guided]]]
