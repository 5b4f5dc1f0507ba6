"""What the two matching families' pages share: a row above, a row below, and clear ground between for the lines."""

from functools import partial

from ..kit.layout import Box, row
from ..kit.matching import BOTTOM, TOP, matching_items
from ..kit.palette import AMBER, BLUE, GREEN, PURPLE, TEAL
from ..kit.pieces import STAGE_WIDTH

COLOURS = (BLUE, AMBER, PURPLE, TEAL, GREEN)  # nothing red: a picked item's red glow must stand out

_TOP, _BOTTOM = 120, 614


def _items(box, side, prefix, faces, margin, **options):
    return matching_items(prefix, faces, partial(row, box=box.inset(margin, 0)), side, **options)


def upper_row(prefix, faces, margin=170, **options):
    """`margin` is kept free at the stage's sides; the options are those of `matching_items`."""
    return _items(Box(0, _TOP, STAGE_WIDTH, _TOP + faces[0].height), BOTTOM, prefix, faces, margin, **options)


def lower_row(prefix, faces, margin=170, raised=0, **options):
    bottom = _BOTTOM - raised
    return _items(Box(0, bottom - faces[0].height, STAGE_WIDTH, bottom), TOP, prefix, faces, margin, **options)
