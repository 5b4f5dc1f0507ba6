"""The scribble pad."""

from ..kit.figures import guide, held_pencil
from ..kit.game import game_page
from ..kit.phrases import phrase
from ..kit.pieces import group
from ._paper import OFF_STAGE, SHEET, region
from ._tracing_scenes import bubbles


def modules():
    task = phrase("描一描{}，再画泡泡", "miao2 yi5 miao2 zai4 hua4 pao4 pao5", "p")
    pad = group(region(SHEET)).named("ss"), group(held_pencil()).named("mcPen").at(OFF_STAGE)
    yield game_page(14, 1, "scribble_pad", task, guide(), bubbles(), pad)
