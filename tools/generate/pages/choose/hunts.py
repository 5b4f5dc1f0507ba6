"""Find every one of a letter among its look-alikes. All are in one ink, since blue and red would tell them apart."""

from ...curriculum import LESSONS
from ...kit.cards import ruled_pinyin
from ...kit.figures import guide
from ...kit.game import game_page
from ...kit.palette import AMBER, BLUE, BROWN, INK, ORANGE, PINK, PURPLE, RED, SHADOW, TEAL, WHITE, darken, lighten
from ...kit.phrases import phrase
from ...kit.pieces import art, group, shape, untouchable
from ...kit.scenery import scenery
from ...kit.shapes import circle, ellipse, line, path, polygon, rect
from ...kit.timeline import tween
from .items import FOUND_EDGE, FOUND_FILL, dealt, right_item, wrong_item

_WOOD = "#d9a866"


def _hunt(lesson, row, letters, carrier, spots, backdrop, *, star_spot, flourish=()):
    """`carrier(letter, place, found)` draws each of the letters at its spot; `flourish` is layers for every click."""
    (wanted,) = LESSONS[lesson].letters
    placed = list(enumerate(zip(letters.split(), spots, strict=True)))
    right, wrong = ([one for one in placed if (one[1][0] == wanted) == side] for side in (True, False))
    items = []
    for name, (place, (letter, spot)), is_right in dealt(row, right, wrong):
        face = carrier(letter, place, False)
        if is_right:
            item = right_item(face, carrier(letter, place, True), star_spot, flourish)
        else:
            item = wrong_item(face, flourish)
        items.append(item.named(name).at(spot))
    task = phrase("找出所有的{}", "zhao3 chu1 suo3 you3 de5", wanted)
    return game_page(lesson, row.game, "choose", task, guide(), items, runs=row, backdrop=backdrop)


def _in_scenery(lesson, setting):
    return group(scenery(LESSONS[lesson].unit, bare=True), setting)


def _carrying(label, width, height, *drawing):
    return group(drawing, label).sized(width, height).saying(label)


def _duck(letter, _place, found):
    down = "#ffd84a"
    duck = shape(
        ellipse(6, 58, 70, 12, "#ffffff70"),
        path("M-56 -2Q-20 -44 22 -42Q52 -26 76 -44C86 20 62 64 8 64C-40 64 -64 36 -56 -2Z", down),
        path("M-62 -52Q-76 -48 -83 -50Q-82 -34 -60 -35Z", ORANGE),
        path("M-58 -30Q-50 -16 -56 0L-16 -34Z", down),
        circle(-42, -46, 25, down),
        line("M-44 -70Q-42 -76 -36 -77", down, 5),
        circle(-50, -52, 4, INK),
        circle(-46, -38, 5, "#ffab70"),
        circle(13, 9, 51, FOUND_EDGE if found else "#f7bd2a"),
        circle(13, 9, 48, FOUND_FILL if found else WHITE),
    )
    return _carrying(ruled_pinyin(letter, 46, 104, INK).at(12, 5), 148, 130, duck.scaled(0.94))


def ducks(row):
    spots = [(left + 170 * n, y) for left, y in ((226, 234), (190, 382), (238, 530)) for n in range(6)]
    letters = "y u y y i y  ü y a u y y  y e y ü i y"
    return _hunt(row.lesson, row, letters, _duck, spots, art("scenery/lake"), star_spot=(56, -38))


def _drum(letter, place, found):
    shell = FOUND_EDGE if found else (RED, BLUE, ORANGE, PURPLE)[place % 4]
    cord = [(-70, 8), (-58, 70), (-38, 36), (-20, 88), (0, 44), (20, 88), (38, 36), (58, 70), (70, 8)]
    drum = shape(
        ellipse(0, 66, 80, 30, SHADOW),
        path("M-76 -24V44C-76 108 76 108 76 44V-24Z", shell),
        line(cord, "#ffe9a0", 4),
        line("M-74 46C-72 106 72 106 74 46", darken(shell, 0.22), 8),
        ellipse(0, -24, 78, 68, darken(shell, 0.22)),
        ellipse(0, -25, 70, 61, FOUND_FILL if found else "#fffaf0"),
    )
    return _carrying(ruled_pinyin(letter, 62, 116, INK).at(0, -25), 156, 186, drum)


def _drumsticks():
    stick = untouchable(shape(line("M0 0V-74", _WOOD, 8), circle(0, -78, 12, RED)))
    beats = {2: 5, 5: -28, 8: 0, 11: -28, 15: 5}
    return [
        tween(stick.at(62 * side, 56), {frame + lag: {"rotation": side * a} for frame, a in beats.items()}, until=17)
        for side, lag in ((-1, 0), (1, 2))
    ]


def _stage():
    """Two steps, like a choir's."""
    return shape(
        rect(128, 300, 1024, 308, "#e9c08a", 16),
        rect(128, 300, 1024, 52, "#f6dcb0", 14),
        rect(128, 348, 1024, 8, darken(_WOOD, 0.08)),
        rect(112, 566, 1056, 50, darken(_WOOD, 0.08), 14),
        rect(112, 540, 1056, 58, "#f6dcb0", 14),
    )


def drums(row):
    spots = [(215 + 170 * n, 242) for n in range(6)] + [(280 + 180 * n, 484) for n in range(5)]
    letters, backdrop = "d b p d b d  b d p d b", _in_scenery(row.lesson, _stage())
    return _hunt(row.lesson, row, letters, _drum, spots, backdrop, star_spot=(56, -74), flourish=_drumsticks())


def _window(letter, place, found):
    frame = FOUND_EDGE if found else "#8fb8de"
    blooms = (PINK, AMBER, PURPLE)
    window = shape(
        path("M-62 70V-46C-62 -100 62 -100 62 -46V70Z", frame),
        path("M-55 63V-45C-55 -91 55 -91 55 -45V63Z", FOUND_FILL if found else WHITE),
        [circle(x, 70, 9, blooms[(place + n) % 3]) for n, x in enumerate(range(-48, 49, 24))],
        rect(-64, 72, 128, 16, TEAL, 6),
    )
    return _carrying(ruled_pinyin(letter, 92, 108, INK).at(0, 4), 128, 176, window)


def _house():
    wall, roof = "#ffe9c2", "#e8796b"
    return shape(
        rect(146, 604, 1000, 16, SHADOW, 8),
        rect(236, 160, 808, 230, wall),
        polygon([(214, 168), (262, 128), (1018, 128), (1066, 168)], roof, stroke=roof, width=12, join="round"),
        rect(146, 390, 988, 222, darken(wall, 0.03)),
        polygon([(128, 402), (156, 378), (1124, 378), (1152, 402)], roof, stroke=roof, width=10, join="round"),
        path("M590 612V500C590 436 690 436 690 500V612Z", BROWN),
        path("M600 612V502C600 450 680 450 680 502V612Z", lighten(BROWN, 0.2)),
        circle(666, 548, 6, AMBER),
    )


def windows(lesson, row):
    spots = [(640 + 156 * n, 276) for n in range(-2, 3)] + [(640 + 139 * n, 510) for n in (-3, -2, -1, 1, 2, 3)]
    letters = "c ch zh c ch  ch zh ch c zh ch"
    return _hunt(lesson, row, letters, _window, spots, _in_scenery(lesson, _house()), star_spot=(44, -68))
