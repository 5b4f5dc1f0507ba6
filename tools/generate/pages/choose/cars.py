"""Four cars, each with a balloon that shows a in one tone. The clicked car drives the road of its tone."""

import math

from ...kit.buttons import speaker_button
from ...kit.cards import ruled_pinyin
from ...kit.figures import guide
from ...kit.game import game_page
from ...kit.letters import road, tone_course
from ...kit.palette import AMBER, BLUE, CLEAR, FINAL, INK, PINK, PURPLE, SLATE, WHITE, darken, lighten
from ...kit.phrases import Sentence, Spelling, phrase
from ...kit.pieces import group, shape, untouchable
from ...kit.pinyin import syllable
from ...kit.shapes import circle, ellipse, line, path, polar, polygon, rect
from ...kit.timeline import clip, cue, during, key, layer
from .items import FOUND_EDGE, FOUND_FILL, dealt, pressable, star

_ASKED = syllable("a2")
_COLUMNS = {4: 226, 1: 504, 2: 782, 3: 1060}  # of each tone, out of their usual order
_COLOURS = {1: PINK, 2: BLUE, 3: AMBER, 4: PURPLE}
_BALLOON_Y, _KNOT_Y, _ROAD_Y, _GROUND_Y = 232, 344, 500, 604
_ARRIVAL, _FRAMES = 24, 34


def _car(colour):
    """Faces right, and stands on its origin."""
    return shape(
        path("M-40 -38C-34 -74 20 -76 32 -40Z", colour),
        rect(-54, -44, 110, 34, colour, 15),
        path("M-29 -43C-26 -56 -17 -60 -7 -60V-43ZM-1 -43V-60C9 -60 17 -54 21 -43Z", "#e6f6ff"),
        rect(-56, -19, 114, 8, darken(colour, 0.2), 4),
        circle(48, -31, 5, "#fff3a6"),
        [(circle(x, -12, 14, INK), circle(x, -12, 6, WHITE)) for x in (-29, 30)],
    )


def _balloon(toned, edge, fill):
    knot = polygon([(0, 96), (12, 112), (-12, 112)], edge)
    skin = shape(knot, ellipse(0, 0, 96, 102, edge), ellipse(0, 0, 87, 93, fill))
    return group(skin, ruled_pinyin(toned, 84, 168).at(0, 3)).sized(192, 204).at(0, _BALLOON_Y)


def _bridge(course):
    piers = [course.point(share) for share in (0.08, 0.42, 0.92)]
    return group(
        shape(
            [rect(x - 9, y, 18, _GROUND_Y - y, "#d9b382") for x, y in piers],
            [rect(x - 17, _GROUND_Y - 10, 34, 14, "#c39a66", 6) for x, _ in piers],
        ),
        road(course, 26),
    )


def _drive(course, colour):
    """The layers of the string and of the car, which keeps its wheels on the road."""
    strings, cars = [], []
    for frame in range(1, _ARRIVAL + 1):
        share = 0.16 + 0.68 * (frame - 1) / (_ARRIVAL - 1)
        (x0, y0), (x1, y1) = course.point(share - 0.11), course.point(share + 0.11)
        x, y = (x0 + x1) / 2, (y0 + y1) / 2
        angle = math.degrees(math.atan2(y1 - y0, x1 - x0))
        strings.append(key(frame, shape(line([(0, _KNOT_Y), polar(58, angle - 90, x, y)], SLATE, 2.5))))
        cars.append(key(frame, _car(colour).at(x, y).but(rotation=angle)))
    return layer(strings), layer(cars)


def _item(toned, is_right):
    course, colour = tone_course(toned.tone, 0, _ROAD_Y, 226, 124), _COLOURS[toned.tone]
    balloon = pressable(_balloon(toned, lighten(colour, 0.15), WHITE), silent=True)
    found = pressable(_balloon(toned, FOUND_EDGE, FOUND_FILL), silent=True)
    return clip(
        shape(rect(-126, _BALLOON_Y, 252, _GROUND_Y - _BALLOON_Y, CLEAR)),
        untouchable(_bridge(course)),
        _drive(course, colour),
        [during(1, _ARRIVAL - 1, balloon), during(_ARRIVAL, None, found), star((-74, 160), _ARRIVAL, 68)]
        if is_right
        else balloon,
        cue(6, toned),
        frames=_FRAMES,
        stops=[1, _FRAMES],
    )


def page(row):
    # The tone is said but not written, or the child would only have to match two marks.
    asking = phrase("听一听，哪辆车是", "ting1 yi5 ting1 na3 liang4 che1 shi4")
    task = Sentence((*asking.parts, Spelling((("?", FINAL),), _ASKED.stem)))
    items = [
        _item(toned, is_right).named(name).at(_COLUMNS[toned.tone], 0)
        for name, toned, is_right in dealt(row, [_ASKED], _ASKED.other_tones)
    ]
    again = speaker_button(_ASKED).named("question")
    return game_page(row.lesson, row.game, "choose", task, items, guide(), bar=[again])
