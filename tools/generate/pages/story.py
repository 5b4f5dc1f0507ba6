"""The step-button story: a plane flies to five islands, and at each the sky shows one more step from f to a word.

A segment can be cut short, so each sets its own scene. It ends with an arrow that points at the next island.
"""

from ..curriculum import LETTERS, WORDS
from ..kit.beats import Beats
from ..kit.cards import ARROW, PLUS, as_button, card, letter_card, picture_card, syllable_card
from ..kit.feedback import STAR
from ..kit.figures import guide
from ..kit.game import game_page
from ..kit.letters import Writing, grid
from ..kit.palette import BLUE, INK, ORANGE, RED, SLATE, WHITE, YELLOW, darken
from ..kit.phrases import phrase
from ..kit.pieces import art, group, picture, shape, sound, untouchable
from ..kit.pinyin import syllable
from ..kit.shape_pictures import shape_picture
from ..kit.shapes import circle, ellipse, line, path, polygon, rect
from ..kit.text import text
from ..kit.timeline import clip, during, tween
from ..rows import read_rows

_LESSON = 16
_SYLLABLE = syllable("fu1")
_ISLAND_X = (256, 460, 664, 868, 1072)
_ISLAND_Y, _FLIGHT_Y, _SKY_Y = 560, 446, 252
_SPACE = 76  # of the grid
_START = {"x": 226, "y": 330, "scale": 1.9}
_RUNWAY = {"x": _ISLAND_X[-1], "y": 476, "scale": 1.1}

_ARROW_DOWN = [(0, 0), (-30, -34), (-12, -34), (-12, -68), (12, -68), (12, -34), (30, -34)]
_POINTER = untouchable(
    shape(
        polygon(_ARROW_DOWN, WHITE, stroke=WHITE, width=14, join="round"),
        polygon(_ARROW_DOWN, ORANGE, stroke=ORANGE, width=5, join="round"),
    )
)


def _plane():
    body = shape(
        line("M36 16V26M-30 10V26", SLATE, 3),
        [(circle(x, 27, 5.5, INK), circle(x, 27, 2, WHITE)) for x in (36, -30)],
        path("M-4 -20L-20 -38Q-12 -42 -4 -38L24 -20Z", darken(RED, 0.15)),
        path("M-68 -10L-77 -42Q-68 -48 -59 -42L-36 -16Z", RED),
        path("M-68 -16C-30 -24 30 -30 56 -20C84 -8 82 18 52 21C10 25 -40 16 -68 0Q-76 -8 -68 -16Z", WHITE),
        path("M-66 1C-30 10 30 14 73 8Q68 19 52 21C10 25 -38 16 -66 1Z", "#d5e5f2"),
        path("M42 -18Q58 -17 66 -5H46Q41 -5 42 -18Z", BLUE),
        [circle(x, -9, 5, BLUE) for x in (-28, -11, 6, 23)],
        path("M-6 3Q12 0 26 4L-2 33Q-12 37 -22 33Z", RED),
        line("M-56 -6L-76 2", RED, 7),
    )
    return untouchable(body)


def _island(number):
    if number == len(_ISLAND_X):
        hill = "M-80 10C-84 -62 -70 -50 0 -50C70 -50 84 -62 80 10Q0 34 -80 10Z"
        feature = shape(rect(-80, -54, 160, 16, SLATE, 8), line("M-64 -46h20M-28 -46h20M8 -46h20M44 -46h20", WHITE, 3))
    else:
        hill = "M-76 10C-66 -66 66 -66 76 10Q0 32 -76 10Z"
        feature = picture("palm-tree", 76).at(-62, -42)
    land = shape(ellipse(0, 20, 95, 26, "#ffffff80"), ellipse(0, 14, 88, 26, "#f7e0ad"), path(hill, "#7fcb6a"))
    return group(land, feature, _badge(number, WHITE, BLUE)).sized(196, 124)


def _badge(number, fill, ink):
    return group(shape(circle(0, 0, 31, fill, stroke=ink, width=4)), text(str(number), 46, ink, bold=True).at(0, 16))


def _next_marker(number, last):
    """Lights the island and points at it, but only as the story comes to wait, so as not to hurry the child."""
    x = _ISLAND_X[number - 1]
    lit = untouchable(_badge(number, YELLOW, darken(ORANGE, 0.4)).scaled(1.16).at(x, _ISLAND_Y))
    arrow, first = _POINTER.at(x, _ISLAND_Y - 48), max(1, last - 6)
    coming = {first: {"y": arrow.y - 30, "alpha": 0}} | {last: {"y": arrow.y, "alpha": 1}}
    return [during(first, last, lit), tween(arrow, coming, "out", until=last)]


def _card(face, x):
    return as_button(face.at(x, _SKY_Y))


def _letter(what, x):
    return _card(letter_card(what, 190, 240), x)


def _syllable(toned, x):
    return _card(syllable_card(toned, 204, 200), x)


def _walking_stick():
    """The shape picture of f, on the grid where the first step writes the letter."""
    paper = card(300, 260, grid(-128, _SPACE / 2, 256, _SPACE)).saying(LETTERS["f"].name)
    return _card(paper, 640), untouchable(shape_picture("f", 640, _SKY_Y + _SPACE / 2, _SPACE))


def _meet_f(beats):
    paper, stick = map(beats.put, _walking_stick())
    letter = Writing("f", 640, _SKY_Y + _SPACE / 2, _SPACE)
    with beats.together():
        beats.insert(lambda first: letter.written(first, first + 18, until=first + 38), 18)
        beats.fade(stick, 0.25, 18)
    beats.say(paper.piece)
    beats.wait(2)


def _blend(beats):
    with beats.together():
        f = beats.put(_letter("f", 640))
        beats.move(f, 340, _SKY_Y, frames=10)
        beats.say(f.piece)
    with beats.together():
        beats.enter(untouchable(PLUS).at(478, _SKY_Y), "fade")
        beats.say(beats.enter(_letter(_SYLLABLE.toned_final, 616)).piece)
    with beats.together():
        beats.enter(untouchable(ARROW).at(772, _SKY_Y), "fade")
        beats.say(beats.enter(_syllable(_SYLLABLE, 936)).piece)
    beats.wait(0)


def _four_tones(beats):
    for index, toned in enumerate(_SYLLABLE.four_tones):
        with beats.together():
            beats.say(beats.enter(_syllable(toned, 640 + 232 * (index - 1.5))).piece)
        beats.wait(2)


def _word_card(hanzi, x):
    return _card(picture_card(WORDS[hanzi], 230, 240, pinyin=True), x)


def _meet_word(beats):
    with beats.together():
        beats.move(beats.put(_syllable(_SYLLABLE.with_tone(3), 756)), 500, _SKY_Y, frames=10)
    with beats.together():
        beats.enter(untouchable(ARROW).at(690, _SKY_Y), "fade")
        beats.say(beats.enter(_word_card("斧子", 894)).piece)
    beats.wait(0)


def _sum_up(beats):
    with beats.together():
        beats.put(_word_card("斧子", 894))
        beats.enter(_letter("f", 366))
        beats.enter(_word_card("飞机", 620))
        beats.say(phrase("飞机到啦", "fei1 ji1 dao4 la5"))
    beats.wait(0)


def _flight(start, end, step):
    """The plane is there soon, so that it does not draw the eye from what is said."""
    return tween(_plane(), {step.first: start, step.first + 18: end}, until=step.last)


def _figure(steps):
    stops = [_START, *({"x": x + 16, "y": _FLIGHT_Y, "scale": 1.1} for x in _ISLAND_X[:-1]), _RUNWAY]
    content = [during(1, 1, _walking_stick(), _plane().but(**_START)), _next_marker(1, 1)]
    for index, (step, tell) in enumerate(zip(steps, (_meet_f, _blend, _four_tones, _meet_word, _sum_up), strict=True)):
        beats = Beats()
        tell(beats)
        visited = untouchable(STAR).scaled(0.28).at(_ISLAND_X[index] + 58, _ISLAND_Y - 4)
        content += [
            beats.fitted(step.first, step.last),
            during(step.first, None, visited),
            _flight(stops[index], stops[index + 1], step),
            _next_marker(index + 2, step.last) if step is not steps[-1] else None,
        ]
    return clip(content, frames=steps[-1].last).named("ren")


def modules():
    islands = [
        as_button(_island(number).saying(sound("click")).at(x, _ISLAND_Y).named(f"btn{number}"), halo=False)
        for number, x in enumerate(_ISLAND_X, 1)
    ]
    task = phrase("按顺序点小岛，带飞机飞", "an4 shun4 xu4 dian3 xiao3 dao3 dai4 fei1 ji1 fei1")
    figure = _figure(read_rows("games/story", "kSteps"))
    yield game_page(_LESSON, 1, "story", task, guide(150), islands, figure, backdrop=art("scenery/open-sea"))
