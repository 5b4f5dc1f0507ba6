"""The colouring games."""

from .mosaic import mosaic
from .pictures import apples, balloons, fish, flower


def modules():
    return [balloons(), fish(), apples(), flower(), mosaic()]
