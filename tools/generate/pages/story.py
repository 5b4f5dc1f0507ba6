"""The step-button story: a plane flies to five islands, and at each the sky shows one more step from f to a word.

A segment can be cut short, so each sets its own scene. It ends with a hand that points at the next island.
"""

from ..curriculum import WORDS
from ..kit.beats import Beats
from ..kit.cards import ARROW, PLUS, as_button, letter_card, picture_card, syllable_card
from ..kit.feedback import STAR
from ..kit.game import game_page
from ..kit.palette import BLUE, INITIAL, ORANGE, RED, SLATE, WHITE, YELLOW, darken
from ..kit.phrases import phrase
from ..kit.pieces import art, button, group, picture, shape, sound, untouchable
from ..kit.pinyin import syllable
from ..kit.shapes import circle, ellipse, line, path, rect
from ..kit.text import text
from ..kit.timeline import clip, during, tween
from ..rows import read_rows

_LESSON = 16
_SYLLABLE = syllable("fu1")
_ISLAND_X = (236, 452, 668, 884, 1112)
_ISLAND_Y, _FLIGHT_Y, _SKY_Y = 560, 424, 244
_START = (100, 400)
_RUNWAY = (_ISLAND_X[-1] - 4, 492)


def _plane():
    body = shape(
        path("M-66 -8L-76 -44H-58L-34 -14Z", RED),
        path("M-70 -14C-30 -22 30 -28 56 -18C80 -8 80 16 52 20C10 24 -40 14 -70 -2Z", WHITE, stroke="#c9d8e6", width=2),
        path("M40 -20Q58 -18 66 -6H42Z", BLUE),
        [circle(x, -6, 5, BLUE) for x in (-22, -4, 14)],
        path("M-6 6H26L-8 40H-28Z", RED),
    )
    return untouchable(body)


def _island(number):
    is_last = number == len(_ISLAND_X)
    land = shape(
        ellipse(0, 22, 100, 26, "#ffffff80"),
        ellipse(0, 14, 92, 26, "#f7e0ad"),
        path("M-84 10C-80 -62 -60 -48 0 -48C60 -48 80 -62 84 10Q0 34 -84 10Z" if is_last else
             "M-76 10C-66 -66 66 -66 76 10Q0 32 -76 10Z", "#7fcb6a"),
    )
    if is_last:
        feature = shape(rect(-84, -54, 168, 18, SLATE, 9), line("M-64 -45h20M-28 -45h20M8 -45h20M44 -45h20", WHITE, 3))
    else:
        feature = picture("palm-tree", 76).at(-58, -42)
    return group(land, feature, _badge(number, WHITE, BLUE)).sized(196, 124)


def _badge(number, fill, ink):
    return group(shape(circle(0, 0, 31, fill, stroke=ink, width=4)), text(str(number), 46, ink, bold=True).at(0, 16)).at(0, 2)


def _next_marker(number, first, last):
    """The island's number is lit from `first`, when it takes a click; the hand comes once the story waits for it."""
    x = _ISLAND_X[number - 1]
    lit = untouchable(_badge(number, YELLOW, darken(ORANGE, 0.15)).scaled(1.16).moved(x, _ISLAND_Y))
    hand = untouchable(picture("backhand-index-pointing-down-light-skin-tone", 84)).at(x + 4, _ISLAND_Y - 84)
    if first == last:
        return during(first, last, lit, hand)
    coming = {last - 8: {"y": hand.y - 30, "alpha": 0}, last: {"y": hand.y, "alpha": 1}}
    return [during(first, last, lit), tween(hand, coming, "out", until=last)]


def _card(face, x):
    return as_button(face.at(x, _SKY_Y))


def _letter(what, x):
    return _card(letter_card(what, 190, 214), x)


def _syllable(toned, x):
    return _card(syllable_card(toned, 204, 190), x)


def _meet_f(beats):
    f = beats.enter(_letter("f", 640))
    beats.wait(2)
    beats.say(f.piece, f)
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
        beats.wait(2)
        with beats.together():
            beats.say(beats.enter(_syllable(toned, 640 + 232 * (index - 1.5))).piece)
    beats.wait(2)


def _word_card(hanzi, x):
    return _card(picture_card(WORDS[hanzi], 220, 236, pinyin=True), x)


def _meet_word(beats):
    with beats.together():
        beats.move(beats.put(_syllable(_SYLLABLE.with_tone(3), 756)), 460, _SKY_Y, frames=10)
    with beats.together():
        beats.enter(untouchable(ARROW).at(632, _SKY_Y), "fade")
        beats.say(beats.enter(_word_card("斧子", 812)).piece)
    beats.wait(0)


def _sum_up(beats):
    with beats.together():
        beats.move(beats.put(_word_card("斧子", 812)), 640, _SKY_Y)
        beats.enter(_letter("f", 380))
        beats.enter(_word_card("飞机", 916))
        beats.say(phrase("飞机到啦", "fei1 ji1 dao4 la5"))
    beats.wait(0)


def _flight(start, end, first, last):
    plane, length = _plane(), min(28, last - first)
    poses = {
        first: {"x": start[0], "y": start[1], "rotation": 0},
        first + length // 2: {"x": (start[0] + end[0]) / 2, "y": min(start[1], end[1]) - 14, "rotation": -4},
        first + length: {"x": end[0], "y": end[1], "rotation": 0},
    }
    return tween(plane, poses, "linear", until=last)


def _figure(steps):
    stops = [_START, *((x, _FLIGHT_Y) for x in _ISLAND_X[:-1]), _RUNWAY]
    content = [during(1, 1, _plane().at(_START)), _next_marker(1, 1, 1)]
    for index, (step, tell) in enumerate(zip(steps, (_meet_f, _blend, _four_tones, _meet_word, _sum_up), strict=True)):
        beats = Beats()
        tell(beats)
        visited = untouchable(STAR).scaled(0.28).at(_ISLAND_X[index] + 58, _ISLAND_Y - 4)
        content += [
            beats.fitted(step.first, step.last),
            during(step.first, None, visited),
            _flight(stops[index], stops[index + 1], step.first, step.last),
            _next_marker(index + 2, step.first, step.last) if step is not steps[-1] else None,
        ]
    return clip(content, frames=steps[-1].last).named("ren")


def modules():
    islands = [
        as_button(_island(number).saying(None).at(x, _ISLAND_Y).named(f"btn{number}"), halo=False)
        for number, x in enumerate(_ISLAND_X, 1)
    ]
    task = phrase("按顺序点小岛，带飞机飞", "an4 shun4 xu4 dian3 xiao3 dao3 dai4 fei1 ji1 fei1")
    figure = _figure(read_rows("games/story", "kSteps"))
    yield game_page(_LESSON, 1, "story", task, islands, figure, backdrop=art("scenery/open-sea"))
