"""The hedgehog walks home over the four tones of ci, past two side trails.

No code moves him: each segment is the whole clearing one step on, and hides the one before. His bubble shows the
syllable he wants next.
"""

from ...curriculum import WORDS
from ...kit.cards import as_button, centred_pinyin
from ...kit.feedback import STAR
from ...kit.figures import guide
from ...kit.game import game_page
from ...kit.palette import AMBER, BROWN, SHADOW, WHITE, darken
from ...kit.phrases import phrase
from ...kit.pieces import art, group, picture, shape
from ...kit.pinyin import syllable, syllables
from ...kit.shapes import circle, ellipse, line, path, path_data, rect
from ...kit.strokes import Stroke

_LESSON, _GAME = 34, 4
_PATH = syllable("ci1").four_tones
_DISTRACTORS = syllables("zi1 si1")
_STUMPS = ((320, 238), (520, 522), (740, 238), (960, 522), (300, 522), (740, 522))
_RESTS = ((150, 384), (420, 380), (630, 380), (850, 380), (1062, 400))  # where he stands after each step
_BUBBLES = ((140, 246), (530, 240), (530, 240), (960, 240))
_SIDE_TRAILS = ((_RESTS[0], _STUMPS[4]), (_RESTS[2], _STUMPS[5]))
_APPLES = ((-34, -38), (-6, -50), (-54, -14), (20, -42))
_GRASS = "#c4e5a0"  # of the glade, so that a segment hides the one before without showing an edge
_TRAIL = "#f7e9c3"


def _leg(step):
    """The trail from one rest over a stump to the next."""
    (x0, y0), (x, y), (x1, y1) = _RESTS[step], _STUMPS[step], _RESTS[step + 1]
    up = path_data("C", ((x0 + x) / 2 - 15, (y0 + y) / 2), (x - 60, y), (x, y))
    down = path_data("C", (x + 60, y), ((x + x1) / 2 + 15, (y + y1) / 2), (x1, y1))
    return Stroke.parse(path_data("M", (x0, y0)) + up + down)


def _clearing():
    trails = [_leg(step).data for step in range(len(_PATH))]
    trails += [path_data("M", start) + path_data("L", end) for start, end in _SIDE_TRAILS]
    trails.append(path_data("M", _RESTS[-1]) + path_data("L", (1150, 320)))
    return group(
        shape(
            rect(70, 170, 970, 290, _GRASS),
            [line(trail, _TRAIL, 54) for trail in trails],
        ),
        picture("house-with-garden", 170).at(1160, 250),
        picture("mushroom", 52).at(1130, 520),
    )


def _bubble(toned, spot, thinker):
    dx, dy = thinker[0] - spot[0], thinker[1] - spot[1]
    puffs = shape(
        ellipse(0, 0, 66, 50, WHITE, stroke=AMBER, width=5),
        [circle(dx * share, dy * share, r, WHITE, stroke=AMBER, width=3) for share, r in ((0.44, 9), (0.55, 6))],
    )
    return group(puffs, centred_pinyin(toned, 110, 84).moved(0, -2)).sized(132, 100).saying(toned).at(spot)


def _after(steps):
    """The clearing when that many points are walked: they are ringed, and he carries an apple for each."""
    apples = [picture("red-apple", 34).at(spot) for spot in _APPLES[:steps]]
    hedgehog = group(picture(WORDS["刺猬"], 124).mirrored(), apples).sized(124, 110).saying(WORDS["刺猬"])
    walked = shape(
        [line(_leg(step).data, "#8fd06c", 54) for step in range(steps)],
        [line(_leg(step).dashes(8), WHITE, 7) for step in range(steps)],
        [ellipse(x, y + 8, 100, 80, "#5cb860") for x, y in _STUMPS[:steps]],
    )
    return group(
        _clearing(),
        walked if steps else None,
        [STAR.scaled(0.3).at(x - 86, y - 60) for x, y in _STUMPS[:steps]],
        as_button(hedgehog.at(_RESTS[steps]), halo=False),
        as_button(_bubble(_PATH[steps], _BUBBLES[steps], _RESTS[steps]), halo=False) if steps < len(_PATH) else None,
    )


def _stump(toned):
    wood = shape(
        ellipse(0, 22, 88, 54, SHADOW),
        path("M-84 -6V16C-84 90 84 90 84 16V-6Z", BROWN),
        line("M-56 44V52M-20 54V63M24 54V62M58 42V50", darken(BROWN, 0.2), 4),
        ellipse(0, -6, 84, 57, "#e2b97f"),
        ellipse(0, -6, 76, 50, "#fff8e8"),
    )
    return group(wood, centred_pinyin(toned, 140, 106).moved(0, -4)).sized(168, 136).saying(toned)


def page():
    task = phrase("按顺序走{}{}{}{}", "an4 shun4 xu4 zou3", *_PATH)
    segments = [_after(steps).named(f"l{steps}") for steps in range(1, len(_PATH) + 1)]
    points = [
        as_button(_stump(toned).at(spot).named(f"a{n}"), halo=False)
        for n, (toned, spot) in enumerate(zip((*_PATH, *_DISTRACTORS), _STUMPS, strict=True), 1)
    ]
    backdrop = art("scenery/glade")
    return game_page(_LESSON, _GAME, "judged_path", task, _after(0), segments, points, guide(), backdrop=backdrop)
