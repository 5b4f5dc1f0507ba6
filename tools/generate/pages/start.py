"""The host. Its slots go in beneath `loaderMc`, so the window buttons stay above every module."""

from ..kit import buttons
from ..kit.cards import panel
from ..kit.module import module
from ..kit.palette import AMBER, BLUE, GREEN, ORANGE, PINK, PURPLE, RED, TEAL, WHITE
from ..kit.pieces import STAGE_HEIGHT, STAGE_WIDTH, shape, untouchable
from ..kit.shapes import circle, polar
from ..kit.timeline import clip, tween

_TURN = 36


def _loading_indicator():
    """Takes no pointer input, so that a load that never completes does not lock the screen."""
    colours = (RED, ORANGE, AMBER, GREEN, TEAL, BLUE, PURPLE, PINK)
    ring = shape(circle(*polar(42, -45 * index), 12 - index, colour) for index, colour in enumerate(colours))
    turning = tween(ring, {1: {"rotation": 0}, _TURN: {"rotation": 360 - 360 / _TURN}}, "linear")
    return untouchable(clip(panel(150, 150, edge=WHITE), turning, frames=_TURN))


def modules():
    yield module(
        "start",
        "start",
        _loading_indicator().named("loaderMc").at(STAGE_WIDTH / 2, STAGE_HEIGHT / 2),
        buttons.WINDOW.named("_normal").at(1128, 36),
        buttons.FULL_SCREEN.named("_full").at(1184, 36),
        buttons.EXIT.named("_exit").at(1240, 36),
    )
