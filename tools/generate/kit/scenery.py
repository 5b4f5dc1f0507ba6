"""What lies behind a page. Detail keeps to the sides and the bottom edge, clear of the work and the buttons."""

from .palette import WHITE, YELLOW, mix
from .pieces import STAGE_HEIGHT, STAGE_WIDTH, art, group, picture, shape
from .shapes import circle, line, path, polar, rect

# The Noto pictures that stand in each scenery: name, x, y, size; a negative size faces the other way.
# They leave the bottom corners to the guide and the feedback.
_DWELLERS = {
    "meadow": (("tulip", 225, 672, 62), ("tulip", 267, 684, 48), ("sunflower", 1045, 670, 76)),
    "pond": (("lotus", 235, 668, 74), ("turtle", 1040, 668, 68)),
    "farm": (("baby-chick", 220, 680, -48), ("baby-chick", 272, 688, -38), ("ewe", 1040, 668, 86)),
    "orchard": (("basket", 310, 670, 76), ("snail", 990, 682, 54)),
    "classroom": (("potted-plant", 290, 668, 84), ("teddy-bear", 1040, 668, 78)),
    "riverside": (("duck", 1030, 678, 62),),
    "seaside": (("crab", 300, 676, 60), ("spiral-shell", 1040, 688, 40)),
    "forest": (("owl", 1208, 326, 66), ("mushroom", 235, 686, 50), ("chipmunk", 1040, 676, 66)),
    "town": (("taxi", 245, 655, -104), ("bus", 1030, 650, 112)),
}

DESK_TOP = 606


def scenery(unit, bare=False):
    """The unit's landscape, as one piece that fills the stage; `bare` for a page whose work covers the foreground."""
    dwellers = []
    for name, x, y, size in () if bare else _DWELLERS[unit.scenery]:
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


def _daisy(x, y):
    return [circle(*polar(7, 72 * petal, x, y), 5, WHITE) for petal in range(5)], circle(x, y, 4, YELLOW)


def lawn(unit):
    """The unit's sky above grass, for work that lies on the ground all over the page."""
    foot = f"V{STAGE_HEIGHT}H0Z"
    tufts = ((210, 680), (430, 650), (870, 690), (1010, 655), (1240, 520), (1225, 190))
    grass = shape(
        path(f"M0 112Q200 84 480 112T{STAGE_WIDTH} 104{foot}", "#d3edb4"),
        path(f"M0 150Q360 118 700 138T{STAGE_WIDTH} 128{foot}", "#bfe49b"),
        path(f"M0 640Q320 604 640 630T{STAGE_WIDTH} 616{foot}", "#a5d87f"),
        line("".join(f"M{x - 10} {y - 12}L{x} {y}v-18v18l10 -12" for x, y in tufts), "#7fbf5c", 4),
        [_daisy(x, y) for x, y in ((270, 660), (350, 692), (930, 660), (1080, 690))],
    )
    return group(scenery(unit, bare=True), grass)
