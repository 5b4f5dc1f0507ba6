"""Find every one of a letter among its look-alikes. All are in one ink, since blue and red would tell them apart."""

from ...curriculum import LESSONS
from ...kit.cards import ruled_pinyin
from ...kit.figures import guide
from ...kit.game import game_page
from ...kit.layout import shuffled
from ...kit.palette import AMBER, BLUE, BROWN, INK, ORANGE, PINK, PURPLE, RED, SHADOW, TEAL, WHITE, darken, lighten
from ...kit.phrases import phrase
from ...kit.pieces import group, shape, untouchable
from ...kit.scenery import scenery
from ...kit.shapes import circle, ellipse, line, path, polar, polygon, rect
from ...kit.timeline import tween
from .items import FOUND_EDGE, FOUND_FILL, dealt, right_item, wrong_item

_WOOD = "#d9a866"


def _hunt(lesson, row, others, carrier, spots, setting, *, seed, star_spot, flourish=()):
    """`carrier(letter, place, found)` draws the thing at one of the `spots`; `flourish` is layers for every click."""
    (letter,) = LESSONS[lesson].letters
    things = dealt(row, [letter] * (row.items - len(others)), others)
    items = []
    for place, (name, shown, is_right) in enumerate(shuffled(things, seed)):
        face = carrier(shown, place, False)
        if is_right:
            item = right_item(face, carrier(shown, place, True), star_spot, flourish)
        else:
            item = wrong_item(face, flourish)
        items.append(item.named(name).at(spots[place]))
    task = phrase("找出所有的{}", "zhao3 chu1 suo3 you3 de5", letter)
    backdrop = group(scenery(LESSONS[lesson].unit, bare=True), setting)
    return game_page(lesson, row.game, "choose", task, guide(), items, runs=row, backdrop=backdrop)


def _carrying(label, width, height, *drawing):
    return group(drawing, label).sized(width, height).saying(label)


def _duck(letter, _place, found):
    down = "#ffd84a"
    duck = shape(
        ellipse(4, 58, 72, 12, "#ffffff70"),
        path("M-60 0Q-20 -10 20 -38Q52 -42 78 -46Q84 62 8 64Q-64 66 -60 0Z", down),
        path("M-62 -48Q-84 -50 -84 -40Q-78 -30 -60 -33Z", ORANGE),
        circle(-43, -43, 26, down),
        rect(-60, -36, 40, 44, down, 12),
        circle(-51, -49, 4, INK),
        circle(-49, -35, 5, "#ffab70"),
        circle(14, 8, 52, FOUND_EDGE if found else "#f7bd2a"),
        circle(14, 8, 48, FOUND_FILL if found else WHITE),
    )
    return _carrying(ruled_pinyin(letter, 50, 104, INK).at(14, 5), 156, 136, duck)


def _pond():
    shore = (
        "M250 138C480 112 820 130 1040 130C1210 130 1246 230 1240 370C1236 540 1170 612 1000 616"
        "C760 622 520 612 320 618C150 622 96 540 84 400C70 240 96 154 250 138Z"
    )
    pads = ((124, 350, 22), (1204, 420, 20), (1188, 250, 15))
    return shape(
        path(shore, "#a9d77c", stroke="#a9d77c", width=26),
        path(shore, "#86d2f0", stroke="#b5e6f7", width=8),
        [ellipse(x, y, r, 0.6 * r, "#5cb860") for x, y, r in pads],
    )


def ducks(row):
    spots = [(218 + 170 * column + 34 * (rank == 1), 222 + 154 * rank) for rank in range(3) for column in range(6)]
    others = "u i ü a e u i ü".split()
    return _hunt(row.lesson, row, others, _duck, spots, _pond(), seed=10, star_spot=(60, -38))


def _drum(letter, place, found):
    shell = FOUND_EDGE if found else (RED, BLUE, ORANGE, PURPLE)[place % 4]
    drum = shape(
        line("M-34 50L-52 96M34 50L52 96", BROWN, 11),
        line("M-44 82H44", BROWN, 7),
        circle(0, 6, 78, darken(shell, 0.2)),
        circle(0, -2, 78, shell),
        [circle(*polar(71, 22.5 * stud, 0, -2), 3.2, "#ffe9a0") for stud in range(16)],
        circle(0, -2, 64, FOUND_FILL if found else "#fffaf0"),
    )
    return _carrying(ruled_pinyin(letter, 60, 114, INK).at(0, -2), 156, 176, drum)


def _drumsticks():
    stick = untouchable(shape(line("M0 0V-74", _WOOD, 8), circle(0, -78, 12, RED)))
    beats = {2: 20, 5: -50, 8: -5, 11: -50, 15: 10}
    return [
        tween(stick.at(88 * side, 60), {frame + lag: {"rotation": side * a} for frame, a in beats.items()}, until=17)
        for side, lag in ((-1, 0), (1, 2))
    ]


def _stage():
    """Two steps, like a choir's."""
    return shape(
        rect(128, 318, 1024, 290, "#e9c08a", 16),
        rect(128, 318, 1024, 34, "#f6dcb0", 14),
        rect(128, 348, 1024, 8, darken(_WOOD, 0.08)),
        rect(112, 566, 1056, 50, darken(_WOOD, 0.08), 14),
        rect(112, 560, 1056, 38, "#f6dcb0", 14),
    )


def drums(row):
    spots = [(215 + 170 * n, 236) for n in range(6)] + [(300 + 170 * n, 480) for n in range(5)]
    return _hunt(
        row.lesson, row, "b p b p b b".split(), _drum, spots, _stage(), seed=18, star_spot=(56, -60), flourish=_drumsticks()
    )


def _window(letter, place, found):
    frame = FOUND_EDGE if found else "#8fb8de"
    blooms = (PINK, AMBER, PURPLE)
    window = shape(
        path("M-62 70V-34C-62 -102 62 -102 62 -34V70Z", frame),
        path("M-55 63V-33C-55 -93 55 -93 55 -33V63Z", FOUND_FILL if found else WHITE),
        [circle(x, 70, 9, blooms[(place + n) % 3]) for n, x in enumerate(range(-48, 49, 24))],
        rect(-64, 72, 128, 16, TEAL, 6),
    )
    return _carrying(ruled_pinyin(letter, 92, 114, INK).at(0, 0), 128, 176, window)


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
    return _hunt(lesson, row, "c zh c zh c zh".split(), _window, spots, _house(), seed=36, star_spot=(44, -68))
