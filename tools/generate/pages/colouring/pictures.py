"""The colouring pictures whose areas are things: balloons, fish, apples and a flower."""

from ...curriculum import LESSONS
from ...kit.figures import guide
from ...kit.palette import BROWN, INK, WHITE, darken, lighten, translucent
from ...kit.phrases import phrase, pinyin_text
from ...kit.pieces import art, shape
from ...kit.shapes import arc, circle, ellipse, line, path, path_data, polar
from .parts import (
    BLUE, GREEN, ORANGE, OUTLINE, PINK, PURPLE, RED, ROWS, YELLOW,
    Area, colouring_page, group_numbers, ink_for, inked, letter_tag, ruled_letter, tone_tag,
)

_SHINE = translucent(WHITE, 0.7)

_BALLOON = "M0 -92C48 -92 78 -56 78 -14C78 40 36 86 0 88C-36 86 -78 40 -78 -14C-78 -56 -48 -92 0 -92Z"
_FISH_BODY = "M-128 4C-104 -56 -52 -78 -10 -76C40 -74 72 -40 90 -12V14C72 42 40 76 -10 78C-52 80 -104 58 -128 4Z"
_FISH = (
    "M-128 4C-108 -46 -70 -70 -36 -75Q-8 -112 48 -98Q42 -78 48 -58Q72 -40 86 -18Q112 -56 146 -60Q122 0 146 62"
    "Q112 58 86 20Q72 42 50 58Q48 76 54 92Q12 100 -8 78C-52 80 -104 58 -128 4Z"
)
_APPLE = "M0 -56C40 -84 88 -60 88 -2C88 48 52 88 20 80Q0 75 -20 80C-52 88 -88 48 -88 -2C-88 -60 -40 -84 0 -56Z"


def _syllable(numbered, size):
    return pinyin_text(numbered, size, INK).at(0, 0.26 * size)


def _balloon(colour):
    return shape(
        line("M0 98C-16 118 16 134 0 154S-6 176 4 184", OUTLINE, 2.5),
        inked("M0 82L13 102H-13Z", colour, 3),
        inked(_BALLOON, colour),
        line("M-60 -28Q-56 -58 -32 -72", _SHINE, 8),
    )


def balloons():
    row, letters = ROWS[1], LESSONS[1].letters
    upper = [(290 + 196 * n, y) for n, y in enumerate((240, 226, 244, 226, 240))]
    lower = [(388 + 196 * n, y) for n, y in enumerate((446, 428, 446, 428))]
    # No two balloons of a letter are neighbours.
    spots = [upper[0], lower[1], upper[3], lower[0], upper[2], lower[3], upper[1], lower[2], upper[4]]
    areas = [
        Area(spot, _BALLOON, ruled_letter(letters[number - 1], 80, 47).at(0, -6), _balloon)
        for spot, number in zip(spots, group_numbers(row), strict=True)
    ]
    task = phrase("选颜色，涂字母一样的气球", "xuan3 yan2 se4 tu2 zi4 mu3 yi2 yang4 de5 qi4 qiu2")
    return colouring_page(row, task, (RED, YELLOW, BLUE), areas, tags=map(letter_tag, letters), under=guide(150))


def _fish(colour):
    ink = ink_for(colour)
    return shape(
        inked(_FISH, colour if colour == WHITE else darken(colour, 0.1)),
        inked(_FISH_BODY, colour),
        line("M100 -10L124 -32M102 1H120M100 12L124 34M4 -82L18 -94M24 -76L34 -90", ink, 3),
        line("M-60 -46Q-44 2 -60 50M-116 16Q-104 26 -92 20", ink, 3),
        circle(-86, -14, 13, WHITE, stroke=ink, width=3),
        circle(-88, -14, 7, INK),
    )


def fish():
    row = ROWS[8]
    letters = list("uioae")
    letters.insert(row.right[0] - 1, "ü")
    spots = [(350, 260), (1010, 255), (690, 490), (1010, 470), (680, 240), (370, 480)]
    areas = [
        Area(spot, _FISH, ruled_letter(letter, 76, 43).at(-2, 2), _fish)
        for spot, letter in zip(spots, letters, strict=True)
    ]
    task = phrase("选颜色，涂有{}的小鱼", "xuan3 yan2 se4 tu2 you3 de5 xiao3 yu2", "ü")
    return colouring_page(
        row, task, (ORANGE, YELLOW, PINK), areas, under=guide(150), backdrop=art("scenery/underwater")
    )


def _apple(colour):
    return shape(
        line("M0 -54Q-2 -72 6 -86", BROWN, 8),
        path("M4 -72Q22 -100 54 -86Q36 -60 4 -72Z", "#2f8a46"),
        inked(_APPLE, colour),
        line("M-72 -14Q-70 -42 -48 -50", _SHINE, 7),
    )


def apples():
    row = ROWS[17]
    written = ("ba4", "bi3", "bo1", "bu4", "pa2", "pi2", "po1", "pu3")
    upper = [(385, 268), (585, 238), (785, 238), (985, 268)]
    lower = [(345, 456), (550, 428), (820, 428), (1025, 456)]
    spots = [upper[1], lower[0], lower[2], upper[3], upper[0], upper[2], lower[3], lower[1]]
    areas = [Area(spot, _APPLE, _syllable(what, 88).moved(0, 6), _apple) for spot, what in zip(spots, written)]
    task = phrase("选颜色，涂{}开头的苹果", "xuan3 yan2 se4 tu2 kai1 tou2 de5 ping2 guo3", "b")
    return colouring_page(
        row, task, (RED, YELLOW, GREEN), areas, under=guide(150), backdrop=art("scenery/apple-tree")
    )


def _petal(angle):
    """About its own middle, 140 from the flower's."""
    def at(distance, turn):
        return polar(distance, angle + turn, *polar(-140, angle))

    return "".join((
        path_data("M", at(60, -30)),
        path_data("L", at(132, -30)),
        path_data("C", at(200, -28), at(220, -12), at(220, 0)),
        path_data("C", at(220, 12), at(200, 28), at(132, 30)),
        path_data("L", at(60, 30)),
        "Z",
    ))


def _leaf(side):
    """About its own middle, pointing away from the stem."""
    def curve(*points):
        return path_data("C", [(side * x, y) for x, y in points])

    return f"M{-side * 262} 66{curve((-80, 56), (-140, -100), (150, -64))}{curve((120, 84), (-70, 98), (-262, 66))}Z"


def _plain(outline):
    return lambda colour: shape(inked(outline, colour))


def _sun(colour):
    rays = "".join(
        path_data("M", polar(70, turn - 11)) + path_data("L", polar(104, turn), polar(70, turn + 11)) + "Z"
        for turn in range(0, 360, 30)
    )
    return shape(inked(rays, colour, 3), inked(arc(0, 0, 76, 0, 360), colour))


def flower():
    row, (x, y) = ROWS[23], (640, 328)
    petals = [(polar(140, angle, x, y), _petal(angle)) for angle in range(0, 360, 60)]
    leaves = [((x + side * 268, 532), _leaf(side)) for side in (-1, 1)]
    heart, sun = ((x, y), arc(0, 0, 72, 0, 360)), ((1060, 240), arc(0, 0, 76, 0, 360))
    written = ("ge1", "gu1", "ga1", "ge2", "ga2", "gu3", "ge3", "ga3", "gu4", "ge4")
    parts = [*petals[::2], *leaves, *petals[1::2], heart, sun]
    areas = [
        Area(spot, outline, _syllable(what, 76), _sun if spot == sun[0] else _plain(outline))
        for (spot, outline), what in zip(parts, written, strict=True)
    ]
    green = darken(GREEN.colour, 0.25)
    stem = shape(
        ellipse(x, 606, 60, 10, lighten(BROWN, 0.15)),
        line(f"M{x} {y}V604", green, 18),
    )
    task = phrase("看声调，选颜色，涂一涂", "kan4 sheng1 diao4 xuan3 yan2 se4 tu2 yi5 tu2")
    paints = (PINK, GREEN, PURPLE, YELLOW)
    tags = map(tone_tag, range(1, 5))
    return colouring_page(row, task, paints, areas, tags=tags, under=stem, backdrop=art("scenery/river-bank"))
