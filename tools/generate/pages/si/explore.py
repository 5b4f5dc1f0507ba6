"""The explore scene: four pictures above their syllables, and for each pair a segment that brings it forward."""

import math

from ....voice.timing import seconds
from ...kit import buttons
from ...kit.cards import as_button, card, centred_pinyin, ruled_pinyin
from ...kit.figures import talking_guide
from ...kit.frame import BAR, title
from ...kit.layout import WORK
from ...kit.palette import AMBER, PICTURE_EDGE, YELLOW, translucent
from ...kit.phrases import phrase
from ...kit.pieces import FRAME_RATE, shape, untouchable
from ...kit.shapes import centred_rect, line
from ...kit.text import text_width
from ...kit.timeline import clip, cue, during, tween
from .exhibits import FINAL, INITIAL, PICTURE, SYLLABLE, RoadExhibit

_TASK = phrase("点一点图片，听一听。", "dian3 yi5 dian3 tu2 pian4 ting1 yi5 ting1")

GUIDE_SIZE = 150  # her beak stays clear of the cards

_WIDTH, _PICTURE_HEIGHT, _SYLLABLE_HEIGHT, _GAP = 218, 222, 224, 12
_HEIGHT = _PICTURE_HEIGHT + _GAP + _SYLLABLE_HEIGHT
# From the middle of a pair.
_PICTURE_Y, _SYLLABLE_Y = (_PICTURE_HEIGHT - _HEIGHT) / 2, (_HEIGHT - _SYLLABLE_HEIGHT) / 2
_PITCH = 244
_MIDDLE_Y = WORK.y

_FORWARD, _BACKWARD = 1.06, 0.86
_MOVE = 4  # frames
_LONGEST_PAUSE = 7

_GLOW = shape(centred_rect(_WIDTH + 18, _HEIGHT + 18, translucent(YELLOW, 0.85), 34))


def segment_starts(row):
    return [frame + 1 for frame in (row.hub, *row.ends[:-1])]


def _pose(place, offset, scale=1):
    """The item fields of what lies `offset` below the middle of the pair at `place`."""
    return {"x": WORK.x + (place - 1.5) * _PITCH, "y": _MIDDLE_Y + offset * scale, "scale": scale}


def _segment_poses(place, offset, first, end, scale):
    """They begin a frame late, so that a segment started again places its clips anew and they start over too."""
    rest, moved = _pose(place, offset), _pose(place, offset, scale)
    return {first + 1: rest, first + 1 + _MOVE: moved, end - _MOVE: moved, end: rest}


def _card_layers(place, offset, face, control, row):
    """A card that pops up in the intro, becomes a control at the hub, and then stays one instance to take clicks."""
    arrives = 2 + place * (row.hub - 13) // 3
    entrance = {arrives: {**_pose(place, offset, 0.3), "alpha": 0}, arrives + 10: {**_pose(place, offset), "alpha": 1}}
    poses = {row.hub: _pose(place, offset)}
    for segment, frames in enumerate(zip(segment_starts(row), row.ends)):
        poses |= _segment_poses(place, offset, *frames, _FORWARD if segment == place else _BACKWARD)
    return tween(face, entrance, "out", until=row.hub - 1), tween(control, poses, until=row.q1 - 1)


def _schedule(exhibit, frames):
    """(start, length, stem, subject) of each utterance of the fullest script that fits; starts count from 0."""
    for script in exhibit.scripts():
        lengths = [math.ceil(seconds(stem) * FRAME_RATE) for stem, _ in script]
        spare = frames - sum(lengths)
        if spare >= len(script) - 1:
            lead = min(_MOVE, (spare - len(script) + 1) // 3)
            pause = min(_LONGEST_PAUSE, (spare - lead) // max(1, len(script) - 1))
            starts = [lead + sum(lengths[:index]) + pause * index for index in range(len(script))]
            return [(start, length, *said) for start, length, said in zip(starts, lengths, script)]
    raise ValueError(f"{exhibit.stem} cannot be said in {frames} frames")


def _label(syllable):
    if syllable.initial:
        return centred_pinyin(syllable, _WIDTH, _SYLLABLE_HEIGHT - 20).moved(0, -2)
    return ruled_pinyin(syllable, _WIDTH - 28, _SYLLABLE_HEIGHT - 20)


def _underline(syllable, subject):
    """A bar beneath the part of the syllable that is being said."""
    whole = _label(syllable).width
    cut = whole * (text_width(syllable.initial, 1, True) / text_width(syllable.text, 1, True) - 0.5)
    left, right = {INITIAL: (-whole / 2, cut), FINAL: (cut, whole / 2), SYLLABLE: (-whole / 2, whole / 2)}[subject]
    return shape(line([(left + 5, 0), (right - 5, 0)], AMBER, 7)).at(0, _HEIGHT / 2 - 17)


def _action(exhibit, schedule, frames):
    """A clip over the pair that acts out what is said: the car drives its tone, a bar follows the blend."""
    content = []
    for start, length, _, subject in schedule:
        if subject == PICTURE:
            continue
        if isinstance(exhibit, RoadExhibit):
            driving = exhibit.driving(_WIDTH, _PICTURE_HEIGHT, start + 1, start + length)
            content.append(driving.at(0, _PICTURE_Y))
        elif exhibit.syllable.initial:
            content.append(during(start + 1, start + length, _underline(exhibit.syllable, subject)))
    return untouchable(clip(content, frames=frames, stops=[frames]))


def _pair(place, exhibit, row):
    first, end = segment_starts(row)[place], row.ends[place]
    schedule = _schedule(exhibit, end - first)
    forward = _segment_poses(place, 0, first, end, _FORWARD)
    glowing = {frame: {**pose, "alpha": int(pose["scale"] > 1)} for frame, pose in forward.items()}
    picture = card(_WIDTH, _PICTURE_HEIGHT, exhibit.face(_WIDTH, _PICTURE_HEIGHT), edge=PICTURE_EDGE)
    syllable = card(_WIDTH, _SYLLABLE_HEIGHT, _label(exhibit.syllable))
    # Both are silent: the segment that a click starts would cut them short.
    a = as_button(picture, silent=True).named(f"a{place + 1}")
    b = (syllable if row.get("bClips") else as_button(syllable, silent=True)).named(f"b{place + 1}")
    return [
        tween(_GLOW, glowing, until=end),
        _card_layers(place, _PICTURE_Y, picture, a, row),
        _card_layers(place, _SYLLABLE_Y, syllable, b, row),
        tween(_action(exhibit, schedule, end - first), forward, until=end),
        [cue(first + start, stem) for start, _, stem, _ in schedule],
    ]


def explore_scene(exhibits, row):
    last = row.q1 - 1
    return [
        title(_TASK, 1, last),
        during(1, last, talking_guide(_TASK, GUIDE_SIZE), buttons.NEXT.named("_xia").at(BAR.centre)),
        [_pair(place, exhibit, row) for place, exhibit in enumerate(exhibits)],
    ]
