"""What lies behind a page. Detail keeps to the sides and the bottom corners, clear of the work and the buttons."""

from .palette import mix
from .pieces import STAGE_HEIGHT, STAGE_WIDTH, art, group, picture, shape
from .shapes import rect

# The Noto pictures that stand in each scenery: name, x, y, size; a negative size faces the other way.
_DWELLERS = {
    "meadow": (("tulip", 70, 672, 62), ("tulip", 112, 684, 48), ("sunflower", 1185, 665, 80)),
    "pond": (("lotus", 160, 655, 74), ("turtle", 1108, 662, 68)),
    "farm": (("baby-chick", 85, 680, -48), ("baby-chick", 140, 688, -38), ("ewe", 1195, 660, 92)),
    "orchard": (("basket", 105, 665, 80), ("snail", 1170, 682, 54)),
    "classroom": (("potted-plant", 58, 610, 120), ("teddy-bear", 1135, 660, 82)),
    "riverside": (("duck", 1125, 678, 62),),
    "seaside": (("palm-tree", 62, 510, -210), ("crab", 110, 676, 60), ("spiral-shell", 1085, 688, 40)),
    "forest": (("owl", 1208, 326, 66), ("mushroom", 215, 686, 50), ("chipmunk", 1065, 676, 66)),
    "town": (("taxi", 110, 655, -104), ("bus", 1180, 648, 116)),
}

DESK_TOP = 606


def scenery(unit):
    """The unit's landscape, as one piece that fills the stage."""
    dwellers = []
    for name, x, y, size in _DWELLERS[unit.scenery]:
        dweller = picture(name, abs(size)).at(x, y)
        dwellers.append(dweller.mirrored() if size < 0 else dweller)
    return group(art(f"scenery/{unit.scenery}"), dwellers)


def desk(unit):
    """A plain wall in the unit's tint above a desk, for pages whose work is a sheet of paper."""
    return shape(
        rect(0, 0, STAGE_WIDTH, DESK_TOP, unit.tint),
        rect(0, DESK_TOP - 8, STAGE_WIDTH, 8, mix(unit.tint, unit.colour, 0.3)),
        rect(0, DESK_TOP, STAGE_WIDTH, STAGE_HEIGHT - DESK_TOP, "#e8c08a"),
        rect(0, DESK_TOP, STAGE_WIDTH, 10, "#d3a268"),
    )
