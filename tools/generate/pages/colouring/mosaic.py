"""The mosaic that turns out to be a sailing boat under the sun."""

from ...curriculum import LESSONS
from ...kit.cards import panel
from ...kit.figures import guide
from ...kit.palette import BROWN, WHITE, darken, lighten
from ...kit.phrases import phrase
from ...kit.pieces import shape
from ...kit.scenery import desk
from ...kit.shapes import circle, line, path, path_data, polar, rect
from .parts import BLUE, OUTLINE, RED, ROWS, WOOD, YELLOW, Area, colouring_page, letter_tag, ruled_letter

_PAINTS = (RED, YELLOW, BLUE)
_LEFT, _TOP, _WIDTH, _HEIGHT = 222, 138, 900, 464
_HORIZON = 300
_SUN = [polar(148, 180 - 11.25 * step, _WIDTH) for step in range(9)]


def _cloud(x, y):
    return [rect(x - 44, y, 88, 22, WHITE, 11), circle(x - 12, y, 18, WHITE), circle(x + 14, y + 3, 14, WHITE)]


def _gull(x, y):
    return line(f"M{x - 20} {y}q10 -12 20 3q10 -15 20 -3", WHITE, 4)


def _waves(*spots):
    return [line(f"M{x - 30} {y}q10 12 20 0q10 12 20 0q10 12 20 0", WHITE, 4) for x, y in spots]


def _rays(*angles):
    return [line([polar(164, angle, _WIDTH), polar(192, angle, _WIDTH)], YELLOW.colour, 8) for angle in angles]


def _porthole(x):
    return circle(x, 340, 14, lighten(BLUE.colour, 0.6), stroke=WHITE, width=5)


# Paint, corners, the label's place, and what shows on the tile once it has that paint.
_TILES = (
    (BLUE, ((0, 0), (250, 0), (170, 160), (0, 130)), (150, 72), _cloud(58, 50)),
    (YELLOW, ((450, 0), (630, 176), (450, 176)), (502, 124), line("M454 10V176", BROWN, 8)),
    (RED, ((150, 300), (370, 300), (350, 410), (240, 410)), (306, 355), _porthole(226)),
    (BLUE, ((450, 0), *_SUN[:6], (630, 176)), (650, 84), [_gull(560, 40), _rays(172, 154, 136)]),
    (YELLOW, ((450, 30), (450, 300), (220, 300)), (376, 222), ()),
    (BLUE, ((0, 300), (150, 300), (240, 410), (450, 410), (450, 464), (0, 464)), (80, 384),
     _waves((180, 430), (290, 436), (390, 432))),
    (RED, ((370, 300), (530, 300), (550, 410), (350, 410)), (450, 355), ()),
    (BLUE, ((250, 0), (450, 0), (450, 30), (326, 176), (170, 160)), (290, 86),
     path("M446 4V32L392 18Z", RED.colour)),
    (YELLOW, ((900, 0), *_SUN), (844, 58), ()),
    (BLUE, ((630, 176), *_SUN[5:], (900, 300), (710, 300)), (770, 232), _rays(116, 98)),
    (RED, ((530, 300), (750, 300), (660, 410), (550, 410)), (594, 355), _porthole(674)),
    (BLUE, ((0, 130), (170, 160), (326, 176), (220, 300), (0, 300)), (170, 230), _cloud(62, 214)),
    (YELLOW, ((450, 176), (630, 176), (710, 300), (450, 300)), (560, 238), line("M454 176V296", BROWN, 8)),
    (BLUE, ((900, 300), (750, 300), (660, 410), (450, 410), (450, 464), (900, 464)), (820, 384),
     _waves((720, 430), (610, 436), (510, 432))),
)


def _area(paint, corners, label_spot, details, letters):
    outline = path_data("M", corners[0]) + path_data("L", corners[1:]) + "Z"
    is_sea = paint == BLUE and label_spot[1] > _HORIZON

    def look(colour):
        if colour != paint.colour:
            return shape(path(outline, colour, stroke=OUTLINE, width=3, join="round"))
        fill = darken(colour, 0.08) if is_sea else lighten(colour, 0.36) if paint == BLUE else colour
        # The seam fades, so that tiles of one paint grow together into the picture.
        return shape(path(outline, fill, stroke=darken(fill, 0.06), width=3, join="round"), details)

    number = _PAINTS.index(paint) + 1
    label = ruled_letter(letters[number - 1], 52, 32).at(label_spot)
    return Area((_LEFT, _TOP), outline, label, look, key=number)


def mosaic():
    lesson = LESSONS[30]
    frame = panel(_WIDTH + 22, _HEIGHT + 22, WOOD, WOOD).at(_LEFT + _WIDTH / 2, _TOP + _HEIGHT / 2)
    return colouring_page(
        ROWS[lesson.number],
        phrase("按字母涂色，看看是什么", "an4 zi4 mu3 tu2 se4 kan4 kan5 shi4 shen2 me5"),
        _PAINTS,
        [_area(*tile, lesson.letters) for tile in _TILES],
        tags=map(letter_tag, lesson.letters),
        under=[guide(150), frame],
        backdrop=desk(lesson.unit),
    )
