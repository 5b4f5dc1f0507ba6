"""What every drag scene is made of: pieces, the trays they wait on, and targets."""

import itertools
from typing import NamedTuple

from ...kit.cards import as_button, card, ruled_pinyin
from ...kit.frame import SPEAKER_BADGE
from ...kit.layout import Box, row, shuffled
from ...kit.palette import BLUE, CLEAR, CREAM, GREEN, ORANGE, PINK, PURPLE, SYLLABLE_EDGE, lighten
from ...kit.phrases import pinyin_text
from ...kit.pieces import STAGE_WIDTH, group, shape, untouchable
from ...kit.shapes import circle, ellipse, line, rect
from ...kit.text import key_text

COLOURS = (PINK, BLUE, GREEN, PURPLE)
WOOD = "#c8935a"

LOWER_TRAY = Box(170, 491, 1110, 613)
SIDE_TRAY = Box(24, 128, 252, 524)

DROP_HERE = shape(circle(0, 0, 34, CREAM), line("M0 -18V18M-16 3L0 19L16 3", lighten(ORANGE, 0.3), 8))

_SLACK = 18  # a piece's box is a little larger than its face: texts overhang, and it grows under the pointer


class Scene(NamedTuple):
    task: object
    setting: list
    targets: list  # these two in the order of their numbers
    pieces: list
    backdrop: object = None


def piece(face, key=None, offset=(0, 0)):
    """A piece in the face's place. With an `offset` it comes to lie that far from the middle of its target."""
    parts = [as_button(face.at(0, 0), hand=False, halo=False), None if key is None else key_text(key)]
    return group(part and part.at(offset) for part in parts).at(face.x - offset[0], face.y - offset[1])


def pile(face, key, count):
    """Pieces on top of one another, their edges showing."""
    return [piece(face, key).moved(0, 14 * (0.5 - index / count)) for index in range(count)]


def reach(pitch, piece_length):
    """How long targets `pitch` apart may be if no piece is to touch two: then a drop goes to the nearer one."""
    return pitch - piece_length - _SLACK


def target(spot, width, above, below, key=None, look=None, middle=None):
    """A target that snaps a piece to `spot`, and catches it from `above` to `below` that. `look` is drawn in it.

    It lets the pointer through to the pictures that it covers. Where the spot is to one side of its picture, `middle`
    is that picture's x: a drop anywhere on it must not go to the neighbour.
    """
    shift = 0 if middle is None else middle - spot[0]
    area = shape(rect(shift - width / 2, -above, width, above + below, CLEAR))
    return untouchable(group(area, look, None if key is None else key_text(key))).at(spot)


def tray(box):
    return shape(rect(box.left, box.top, box.width, box.height, CREAM, 30))


def lower_row(faces, homes=(), gap=44):
    """The tray below the work, and the faces, in their own order, with their places on it.

    `homes` gives the x of where each belongs, for as many as belong somewhere; none is put below its home.
    """
    for seed in itertools.count():
        order = shuffled(range(len(faces)), seed)
        in_line = row([faces[index] for index in order], LOWER_TRAY, gap)
        placed = [in_line[order.index(index)] for index in range(len(faces))]
        if all(min(homes, key=lambda x: abs(x - face.x)) != home for face, home in zip(placed, homes)):
            margin = in_line[0].x - in_line[0].width / 2 - 18 - LOWER_TRAY.left
            return tray(LOWER_TRAY.inset(margin, 0)), placed


def across(count, pitch):
    """The x of things side by side about the middle of the stage."""
    return [STAGE_WIDTH / 2 + pitch * (index - (count - 1) / 2) for index in range(count)]


def speaking(face):
    """A card as a button, with a loudspeaker on its corner that asks to be pressed."""
    badge = SPEAKER_BADGE.scaled(0.56).at(face.width / 2 - 10, 12 - face.height / 2)
    return as_button(group(face.at(0, 0), badge).sized(*face.size).saying(face).at(face.x, face.y))


def letter_tile(what, width, height, edge=SYLLABLE_EDGE):
    """A letter on a grid that fills its card."""
    label = ruled_pinyin(what, width - 14, height - 14)
    return card(width, height, label, edge=edge).saying(label)


def middle_space(width, space):
    """The two inner lines of the grid, with the origin in the middle of the baseline."""
    return shape(line([(-width / 2, y), (width / 2, y)], ink, 2) for y, ink in ((-space, "#b5dcc0"), (0, "#f0b1ab")))


def short_letter_tile(what, width, height, edge=SYLLABLE_EDGE):
    """A letter that keeps to the middle space, as large as the card allows."""
    label = pinyin_text(what, round(0.9 * height))
    baseline = height * (0.34 if what[-1].isdigit() else 0.23)
    ruled = group(middle_space(width - 20, 0.46 * height), label).at(0, baseline)
    return card(width, height, ruled, edge=edge).saying(label)


def knoll(colour):
    """Ground to stand on, where the scenery's own lies too low."""
    return shape(ellipse(STAGE_WIDTH / 2, 500, 524, 58, colour))
