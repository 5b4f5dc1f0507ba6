"""The three question scenes, one frame each: a prompt and four answers."""

from dataclasses import dataclass
from itertools import permutations
from typing import NamedTuple

from ...kit import buttons
from ...kit.beats import speech_frames
from ...kit.cards import ARROW, as_button, card, centred_pinyin, grid_space, panel, ruled_pinyin
from ...kit.feedback import RIGHT, WRONG
from ...kit.figures import talking_guide
from ...kit.frame import BAR, title
from ...kit.layout import WORK, Box, shuffled
from ...kit.palette import AMBER, GREEN, INK, ORANGE, TEAL, WHITE, YELLOW, lighten, translucent
from ...kit.phrases import Sentence, phrase, spelling
from ...kit.pieces import Piece, button, group, picture, shape, untouchable
from ...kit.pinyin import INITIALS, Syllable
from ...kit.shapes import arc, centred_rect, circle, line, rect
from ...kit.text import text
from ...kit.timeline import clip, cue, during, key, layer, tween
from .exhibits import RoadExhibit
from .explore import GUIDE_SIZE

_WHICH_LETTER = phrase("听一听，选出你听到的音。", "ting1 yi5 ting1 xuan3 chu1 ni3 ting1 dao4 de5 yin1")
_WHICH_TONE = phrase("听一听，它是第几声？", "ting1 yi5 ting1 ta1 shi4 di4 ji3 sheng1")
_WHICH_PICTURE = phrase("读一读，哪张图里有这个音？", "du2 yi5 du2 na3 zhang1 tu2 li5 you3 zhe4 ge5 yin1")
_WHICH_ROAD = phrase("读一读，小汽车该走哪条路？", "du2 yi5 du2 xiao3 qi4 che1 gai1 zou3 na3 tiao2 lu4")


class _Layout(NamedTuple):
    prompt: Box
    cells: list
    speaker: tuple  # from the middle of the prompt

    @property
    def card(self):
        return round(self.cells[0].width), round(self.cells[0].height)


_STRIP, _ROW = WORK.inset(6, 0).rows(13, 33, gap=20)
_SIDE, _SQUARE = WORK.inset(10, 2).columns(35, 57, gap=36)
# Lone letters need tall cards to stand large on the grid; syllables and pictures need wide ones.
_ABOVE = _Layout(_STRIP.inset(284, 0), _ROW.columns(4, gap=22), (126, 0))
_BESIDE = _Layout(_SIDE, _SQUARE.cells(2, 2, gap=20), (0, 166))
_PLACES = range(4)
_SPEAKER_RADIUS = 48
_RIPPLE = 12  # frames

# Where the right answer lies in the three questions: never twice in one place, and unlike the lessons nearby.
_RIGHT_PLACES = shuffled(permutations(_PLACES, 3), seed=2)

_FOUR_CARDS = shape(rect(x, y, 16, 16, WHITE, 4) for x in (-18, 2) for y in (-18, 2))
_BAR_PITCH = 104


@dataclass(frozen=True)
class _Dictation(Sentence):
    """A task that ends in something to listen to, which the title must not show."""

    heard: str

    @property
    def stem(self):
        return f"{super().stem}_-_-_{self.heard}"


class _Question(NamedTuple):
    layout: _Layout
    task: Sentence
    prompt: Piece  # its stem, if it has one, is said again when it is pressed
    faces: list  # the true one first; one with a stem gets a loudspeaker that names it


def _answer(width, height):
    blank = panel(width, height)
    halo = shape(centred_rect(width + 18, height + 18, translucent(YELLOW, 0.85), 34))
    over = [halo, panel(width + 4, height + 4, AMBER, lighten(YELLOW, 0.85))]
    return button(blank, over, panel(width - 4, height - 4, ORANGE, lighten(YELLOW, 0.55)), blank)


def _prompt(layout, *content, fill=WHITE):
    return card(layout.prompt.width, layout.prompt.height, content, edge=AMBER, fill=fill)


def _listening(layout, task, heard, subject, faces, fill=WHITE):
    speaker = buttons.disc(TEAL, buttons.SPEAKER_ICON, _SPEAKER_RADIUS).at(layout.speaker)
    prompt = _prompt(layout, subject, speaker, fill=fill).saying(heard)
    return _Question(layout, _Dictation(task.parts, heard), prompt, [face.saying(None) for face in faces])


def _written(choices, layout, colour=None):
    """Lone letters stand on grids that are all alike, however wide the widest of them is."""
    width, height = layout.card
    if isinstance(choices[0], Syllable) and choices[0].initial:
        return [centred_pinyin(choice, width, height - 6) for choice in choices]
    room = min(3 * grid_space(choice, width - 24, height - 22) for choice in choices)
    return [ruled_pinyin(choice, width - 24, room, colour) for choice in choices]


def _letter_question(letters):
    waves = shape(line(arc(70, 0, radius, 154, 206), TEAL, 8) for radius in (40, 68, 96))
    ear = [picture("ear-light-skin-tone", 112).at(-112, 0), waves.at(-6, 0)]
    # Among red vowels a blue initial would be found by its colour.
    colour = INK if len({letter in INITIALS for letter in letters}) > 1 else None
    faces = _written(letters, _ABOVE, colour)
    return _listening(_ABOVE, _WHICH_LETTER, spelling(letters[0]).stem, ear, faces, lighten(TEAL, 0.86))


def _tone_question(exhibit):
    faces = _written([exhibit.syllable, *exhibit.syllable.other_tones], _BESIDE)
    return _listening(_BESIDE, _WHICH_TONE, exhibit.dictation, exhibit.face(_SIDE.width, 346).at(0, -65), faces)


def _picture_question(read, exhibits):
    """The syllable stays silent: it is the child's to read."""
    syllable = ruled_pinyin(read.syllable, _SIDE.width - 36, 340).at(0, -46)
    onwards = [ARROW.at(-30, 182), text("?", 76, AMBER, bold=True).at(42, 209)]
    choices = [read, *(other for other in exhibits if other != read)]
    return _Question(
        _BESIDE,
        _WHICH_ROAD if isinstance(read, RoadExhibit) else _WHICH_PICTURE,
        _prompt(_BESIDE, syllable, onwards),
        [choice.face(*_BESIDE.card).saying(choice) for choice in choices],
    )


def _sound_clip(stem):
    """Rests on frame 1; from frame 2 it says the stem while rings spread from the prompt's loudspeaker."""
    ring = shape(circle(0, 0, _SPEAKER_RADIUS, stroke=TEAL, width=5))
    starts = range(2, speech_frames(stem), _RIPPLE)
    rings = [tween(ring, {at: {}, at + _RIPPLE: {"scale": 1.3, "alpha": 0}}, "out", at + _RIPPLE) for at in starts]
    return untouchable(clip(rings, cue(2, stem), frames=starts[-1] + _RIPPLE, stops=[1]))


def _placed_prompt(question, wired):
    """`wired` is the row's sound button for this question, if it has one: then the code starts the speech."""
    middle = question.layout.prompt.centre
    prompt = question.prompt.at(middle)
    if wired:
        rings = _sound_clip(prompt.stem).at(middle).moved(*question.layout.speaker)
        return [as_button(prompt, silent=True).named(wired.button), rings.named(wired.clip)]
    return (as_button(prompt) if prompt.stem else prompt).named("prompt")


def _placed_face(face, cell, place):
    """Faces let the pointer through to the blank button beneath."""
    speaker = face.stem and buttons.speaker_button(face.stem, 30).at(cell.right - 34, cell.bottom - 34)
    face = untouchable(group(face)).named(f"face{place + 1}").at(cell.centre)
    return [face, speaker and speaker.named(f"say{place + 1}")]


def _dealt(true, others, place, seed):
    """Things for the four places, with the true one at `place`."""
    others = shuffled(others, seed)
    return [*others[:place], true, *others[place:]]


def _button_bar(first):
    """An arrow that leads nowhere is left as a pale shadow, so that the others keep their places."""
    home, previous, following = ((BAR.x + side * _BAR_PITCH, BAR.y) for side in (-1, 0, 1))
    pale = buttons.disc("#c9c4d4", buttons.ARROW_ICON)
    return [
        during(first, None, buttons.round_button(GREEN, _FOUR_CARDS).named("_shang").at(home)),
        during(first, first, pale.mirrored().at(previous)),
        during(first + 1, None, buttons.PREVIOUS.named("_prev_btn").at(previous)),
        during(first, first + 1, buttons.NEXT.named("_next_btn").at(following)),
        during(first + 2, None, pale.at(following)),
    ]


def question_scenes(lesson, plan, first, keys, sound_buttons):
    """From frame `first`. The last two questions share their answer buttons; each key's lies under the true face."""
    questions = (
        _letter_question(plan.letters),
        _tone_question(plan.dictated),
        _picture_question(plan.read, plan.exhibits),
    )
    places = _RIGHT_PLACES[lesson.number % len(_RIGHT_PLACES)]
    answers, scenes = [], []
    for index, (question, right, place) in enumerate(zip(questions, keys, places)):
        frame, seed = first + index, (lesson.number, index)
        numbers = _dealt(right, (n + 1 for n in _PLACES if n + 1 != right), place, seed)
        faces = _dealt(question.faces[0], question.faces[1:], place, seed)
        blank, cells = _answer(*question.layout.card), question.layout.cells
        answers.append(key(frame, (blank.named(f"a{n}").at(cell.centre) for n, cell in sorted(zip(numbers, cells)))))
        prompt = _placed_prompt(question, sound_buttons.get(index + 1))
        shown = [talking_guide(question.task, GUIDE_SIZE), prompt, map(_placed_face, faces, cells, _PLACES)]
        scenes += [title(question.task, frame, frame), during(frame, frame, shown)]
    return [layer(answers), scenes, _button_bar(first), during(first, None, WRONG, RIGHT)]
