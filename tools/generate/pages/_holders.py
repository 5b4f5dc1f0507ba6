"""The things that carry a matching page's pinyin. Each is a face: centred, sized, and saying what it shows."""

from ..curriculum import TONE_NAMES
from ..kit.cards import centred_pinyin, panel, ruled_pinyin
from ..kit.letters import tone_mark
from ..kit.palette import BROWN, CREAM, GREEN, INK, PINK, SHADOW, WHITE, YELLOW, darken, lighten
from ..kit.pieces import group, picture, shape
from ..kit.shapes import circle, ellipse, line, linear, path, polar, polygon, radial, rect
from ..kit.text import text

_WOOD = "#c8935a"
_STRAW = "#e9b955"
_HOOF = "#6b5d58"


def _holder(width, height, label, *drawing):
    return group(drawing, label).sized(width, height).saying(label)


def flower(what, colour):
    petals = shape(circle(*polar(82, 30 * n), 23, lighten(colour, 0.2 + 0.25 * (n % 2))) for n in range(12))
    heart = shape(circle(0, 0, 89, YELLOW), circle(0, 0, 85, WHITE))
    return _holder(210, 210, ruled_pinyin(what, 80, 148), petals, heart)


def lily_pad(what, colour):
    leaf = shape(
        ellipse(0, 5, 106, 98, SHADOW),
        ellipse(0, 0, 106, 100, linear(0, -100, 0, 100, "#6cc66a", "#3fa558")),
        ellipse(0, 0, 93, 89, "#f6fdf0"),
    )
    bloom = shape([circle(*polar(14, 60 * n), 11, lighten(colour, 0.3)) for n in range(6)], circle(0, 0, 9, YELLOW))
    return _holder(212, 200, ruled_pinyin(what, 86, 156), leaf, bloom.at(78, 66))


def egg(what, colour):
    shell = "M0 -88C44 -88 78 -28 78 18C78 60 44 80 0 80C-44 80 -78 60 -78 18C-78 -28 -44 -88 0 -88Z"
    nest = shape(
        path("M-84 48Q0 72 84 48Q76 88 0 88Q-76 88 -84 48Z", _STRAW),
        line("M-66 64Q-40 76 -14 74M6 80Q36 80 58 70M22 68Q46 66 70 58", darken(_STRAW, 0.2), 3),
    )
    tint = radial(-10, 0, 130, WHITE, WHITE, lighten(colour, 0.6))
    body = shape(path(shell, tint, stroke=lighten(colour, 0.3), width=4))
    return _holder(168, 176, centred_pinyin(what, 150, 116).moved(0, 2), body, nest)


def apple(what, colour):
    skin = "M0 -56C44 -84 98 -60 98 2C98 56 56 98 22 90Q0 84 -22 90C-56 98 -98 56 -98 2C-98 -60 -44 -84 0 -56Z"
    fruit = shape(
        line("M0 -54Q-2 -74 6 -86", BROWN, 8),
        path("M4 -70Q22 -98 54 -84Q36 -58 4 -70Z", GREEN),
        path(skin, radial(-30, -30, 150, lighten(colour, 0.25), colour)),
        ellipse(0, 12, 78, 62, WHITE),
    )
    return _holder(196, 180, centred_pinyin(what, 150, 124).moved(0, 16), fruit)


def book(what, colour):
    cover = shape(
        rect(-82, -76, 166, 162, SHADOW, 12),
        rect(-82, -72, 164, 154, darken(colour, 0.2), 12),
        rect(-68, 60, 146, 16, CREAM, 4),
        rect(-82, -82, 164, 148, colour, 12),
        rect(-82, -82, 16, 148, darken(colour, 0.2), 8),
        rect(-58, -68, 130, 120, WHITE, 10),
    )
    return _holder(164, 164, centred_pinyin(what, 136, 120).moved(7, -4), cover)


def block(what, colour):
    cube = shape(
        polygon([(-98, -82), (-82, -98), (98, -98), (82, -82)], lighten(colour, 0.45)),
        polygon([(82, -82), (98, -98), (98, 82), (82, 98)], darken(colour, 0.15)),
        rect(-98, -82, 180, 180, colour),
        rect(-90, -74, 164, 164, WHITE, 12),
    )
    return _holder(196, 196, ruled_pinyin(what, 140, 152).moved(-8, 8), cube)


def boat(what, colour):
    hull = shape(
        line("M0 -111V80", BROWN, 8),
        path("M-84 -102H84Q102 -18 84 66H-84Q-68 -18 -84 -102Z", WHITE, stroke=lighten(colour, 0.3), width=4),
        path("M-135 68Q0 82 135 68Q116 115 84 115H-84Q-116 115 -135 68Z", colour),
        line("M-112 88Q0 100 112 88", lighten(colour, 0.6), 5),
    )
    return _holder(270, 230, ruled_pinyin(what, 130, 152).moved(6, -18), hull)


def kite(what, colour):
    top, right, bottom, left = (0, -100), (108, -12), (0, 100), (-108, -12)
    quarters = zip((top, right, bottom, left), (right, bottom, left, top), (0, 0.4, 0, 0.4))
    sail = shape(polygon([(0, -12), a, b], lighten(colour, share)) for a, b, share in quarters)
    return _holder(216, 200, centred_pinyin(what, 120, 116).moved(0, -6), sail, shape(circle(0, -8, 63, WHITE)))


def mushroom(what, colour):
    body = shape(
        path("M-30 40H30Q42 88 24 90H-24Q-42 88 -30 40Z", "#f3e2c3"),
        path("M-108 26C-108 -128 108 -128 108 26Q108 54 0 54Q-108 54 -108 26Z", colour),
        [circle(side * x, y, r, lighten(colour, 0.75)) for x, y, r in ((88, 16, 10), (78, -32, 6)) for side in (-1, 1)],
        ellipse(0, -15, 70, 60, WHITE),
    )
    return _holder(216, 180, centred_pinyin(what, 136, 118).moved(0, -10), body)


def balloon(what, colour):
    skin = "M0 -66C28 -66 45 -42 45 -12C45 24 22 54 0 56C-22 54 -45 24 -45 -12C-45 -42 -28 -66 0 -66Z"
    body = shape(
        polygon([(0, 50), (10, 64), (-10, 64)], colour),
        path(skin, radial(0, -8, 95, WHITE, WHITE, lighten(colour, 0.3)), stroke=colour, width=4),
    )
    return _holder(94, 136, centred_pinyin(what, 90, 116).moved(0, -6), body)


def sheep(what):
    curls = [(48 * x, 38 * y - 8) for x, y in (polar(1, 30 * index) for index in range(12))]
    body = shape(
        line("M-28 36V60M12 36V60", _HOOF, 11),
        [circle(x, y, 19, _WOOD) for x, y in curls],
        [circle(x, y, 16, WHITE) for x, y in curls],
        ellipse(0, -8, 50, 40, WHITE),
        ellipse(43, 40, 25, 5, _HOOF),
        ellipse(43, 47, 14, 18, _HOOF),
        [circle(x, y, 7, WHITE) for x, y in ((35, 32), (43, 29), (51, 32))],
        [(circle(x, 45, 4, WHITE), circle(x, 46, 2, INK)) for x in (37, 49)],
        ellipse(43, 57, 3.5, 2.5, PINK),
    )
    return _holder(136, 130, centred_pinyin(what, 116, 88).moved(0, -10), body)


def _tone_label(tone):
    """The mark, for the child who cannot read the name beneath it."""
    name = TONE_NAMES[tone]
    return group(tone_mark(tone, 64).at(0, -22), text(name.hanzi, 34).at(0, 46)).saying(name)


def tone_sign(tone, animal):
    """An animal beside a sign on a post."""
    sign = [shape(rect(-7, 30, 14, 58, _WOOD, 4)), panel(128, 132, _WOOD).at(0, -22)]
    return _holder(210, 176, _tone_label(tone).at(0, -22), sign, picture(animal, 78).at(66, 52))


def tone_barn(tone, colour):
    barn = shape(
        rect(-82, -36, 164, 126, colour, 6),
        polygon([(-96, -34), (-62, -84), (62, -84), (96, -34)], darken(colour, 0.25), stroke=darken(colour, 0.25),
                width=10, join="round"),
        rect(-62, -42, 124, 124, WHITE, 16),
    )
    return _holder(200, 180, _tone_label(tone).at(0, 18), barn)
