"""The colouring games."""

from .pictures import apples, balloons, fish, flower
from .mosaic import mosaic


def modules():
    return [balloons(), fish(), apples(), flower(), mosaic()]
