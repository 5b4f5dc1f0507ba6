"""Things that hold a picture above a place to drop. Each is drawn in a colour, standing on its origin."""

from ...kit.palette import AMBER, BROWN, CREAM, GREEN, SHADOW, SLATE, WHITE, darken, lighten
from ...kit.pieces import shape
from ...kit.shapes import circle, ellipse, line, path, polygon, rect
from .parts import WOOD

PICTURE_Y, SLOT_Y = -222, -72


def _shadow(half_width):
    return ellipse(0, 0, half_width, 9, SHADOW)


def barn(colour):
    gable = [(-108, -262), (-84, -322), (0, -344), (84, -322), (108, -262)]
    return shape(
        _shadow(116),
        polygon([(-104, 0), *((0.96 * x, y) for x, y in gable), (104, 0)], lighten(colour, 0.25)),
        [line([(x, -260), (x, -4)], lighten(colour, 0.1), 3) for x in (-92, 92)],
        line(gable, darken(colour, 0.25), 16),
        rect(-88, -134, 176, 134, CREAM, 12),
    )


def fruit_tree(colour):
    crown = ((0, -276, 72), (-56, -262, 56), (56, -262, 56), (-62, -196, 52), (62, -196, 52), (0, -192, 54))
    fruit = ((-32, -320), (22, -326), (-97, -262), (97, -246), (-98, -188), (98, -180))
    return shape(
        _shadow(114),
        path("M-70 -160H70Q92 -140 90 -60Q90 -14 114 0H-114Q-90 -14 -90 -60Q-92 -140 -70 -160Z", lighten(BROWN, 0.1)),
        line("M-60 -12V-4M10 -12V-6M64 -12V-4", darken(BROWN, 0.15), 4),
        [circle(x, y + 6, r, darken(GREEN, 0.05)) for x, y, r in crown],
        [circle(x, y, r, lighten(GREEN, 0.22)) for x, y, r in crown],
        [(circle(x, y, 12, colour), circle(x - 4, y - 4, 3, lighten(colour, 0.6))) for x, y in fruit],
    )


def stall(colour):
    stripes = [(-114 + 38 * index, WHITE if index % 2 else colour) for index in range(6)]
    return shape(
        _shadow(118),
        rect(-104, -320, 208, 190, lighten(colour, 0.8)),
        [rect(x, -320, 10, 190, WOOD) for x in (-108, 98)],
        [(rect(x, -350, 38, 26, fill), circle(x + 19, -325, 19, fill)) for x, fill in stripes],
        rect(-116, -354, 232, 10, darken(colour, 0.15), 5),
        rect(-110, -138, 220, 138, lighten(WOOD, 0.2), 8),
        rect(-114, -142, 228, 10, darken(WOOD, 0.1), 5),
    )


def toadstool(colour):
    spots = ((-116, -190, 18), (-104, -262, 13), (112, -232, 17), (122, -172, 11), (-34, -324, 11), (36, -322, 8))
    return shape(
        _shadow(112),
        path("M-88 -150H88Q116 -40 104 -14Q100 0 70 0H-70Q-100 0 -104 -14Q-116 -40 -88 -150Z", "#f0dcb6"),
        path("M-150 -172C-150 -404 150 -404 150 -172Q150 -134 0 -134Q-150 -134 -150 -172Z", lighten(colour, 0.1)),
        [circle(x, y, r, lighten(colour, 0.75)) for x, y, r in spots],
    )


def stump(colour):
    leaves = "M-96 -290Q-140 -300 -132 -346Q-88 -338 -96 -290ZM-92 -300Q-78 -346 -36 -338Q-48 -298 -92 -300Z"
    return shape(
        _shadow(136),
        path("M-104 -142H104Q102 -30 134 0H-134Q-102 -30 -104 -142Z", BROWN),
        line("M-84 -104V-60M-92 -36L-100 -14M82 -110V-84M86 -60L96 -18", darken(BROWN, 0.2), 5),
        ellipse(0, -144, 104, 16, "#efcf9a"),
        path(leaves, GREEN),
        rect(-96, -314, 192, 172, lighten(colour, 0.15), 30),
    )


def cart(colour):
    wheels = [(circle(x, -28, 30, BROWN), circle(x, -28, 21, CREAM), circle(x, -28, 7, BROWN)) for x in (-112, 112)]
    return shape(
        _shadow(140),
        path("M-124 -138V-240C-124 -382 124 -382 124 -240V-138Z", lighten(colour, 0.45)),
        line("M-104 -140V-240C-104 -356 104 -356 104 -240V-140", lighten(colour, 0.1), 6),
        rect(-134, -138, 268, 128, WOOD, 14),
        line("M-126 -96H126M-126 -54H126", darken(WOOD, 0.14), 3),
        wheels,
    )


def letter_box(colour):
    return shape(
        _shadow(112),
        rect(-108, -16, 216, 16, SLATE, 6),
        path("M-100 -12V-290C-100 -364 100 -364 100 -290V-12Z", lighten(colour, 0.1)),
        rect(-44, -326, 88, 12, darken(colour, 0.45), 6),
        rect(-106, -139, 212, 8, darken(colour, 0.2), 4),
    )


def hot_air_balloon(colour):
    def skin(half_width, fill):
        w = half_width
        return path(f"M{-w * 0.5} -136C{-w * 1.5} -230 {-w} -350 0 -350C{w} -350 {w * 1.5} -230 {w * 0.5} -136Z", fill)

    return shape(
        line("M-70 -150L-86 -120M70 -150L86 -120", BROWN, 4),
        skin(136, colour),
        skin(106, lighten(AMBER, 0.55)),
        skin(56, lighten(colour, 0.2)),
        rect(-94, -128, 188, 120, WOOD, 24),
        rect(-100, -132, 200, 14, darken(WOOD, 0.15), 7),
    )
