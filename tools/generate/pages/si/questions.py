"""The three question scenes, one frame each: the prompt at the left, four answers at the right."""

from dataclasses import dataclass
from itertools import permutations
from typing import NamedTuple

from ...kit import buttons
from ...kit.beats import speech_frames
from ...kit.cards import as_button, card, panel, ruled_pinyin
from ...kit.feedback import RIGHT, WRONG
from ...kit.figures import talking_guide
from ...kit.frame import BAR, title
from ...kit.layout import WORK, shuffled
from ...kit.palette import AMBER, GREEN, INK, ORANGE, TEAL, WHITE, YELLOW, lighten, translucent
from ...kit.phrases import Sentence, phrase, spelling
from ...kit.pieces import Piece, button, group, picture, shape, untouchable
from ...kit.pinyin import INITIALS
from ...kit.shapes import arc, centred_rect, circle, line, rect
from ...kit.text import text
from ...kit.timeline import clip, cue, during, key, layer, tween
from .exhibits import RoadExhibit
from .explore import GUIDE_SIZE

_WHICH_LETTER = phrase("听一听，选出你听到的音。", "ting1 yi5 ting1 xuan3 chu1 ni3 ting1 dao4 de5 yin1")
_WHICH_TONE = phrase("听一听，它是第几声？", "ting1 yi5 ting1 ta1 shi4 di4 ji3 sheng1")
_WHICH_PICTURE = phrase("读一读，哪张图里有这个音？", "du2 yi5 du2 na3 zhang1 tu2 li5 you3 zhe4 ge5 yin1")
_WHICH_ROAD = phrase("读一读，小汽车该走哪条路？", "du2 yi5 du2 xiao3 qi4 che1 gai1 zou3 na3 tiao2 lu4")

_PROMPT, _ANSWERS = WORK.inset(10, 6).columns(37, 55, gap=44)
_CELLS = _ANSWERS.cells(2, 2, gap=24)
_WIDTH, _HEIGHT = round(_CELLS[0].width), round(_CELLS[0].height)
_SPEAKER_Y, _SPEAKER_RADIUS = 166, 48  # on the prompt
_RIPPLE = 12  # frames

# Where the right answer lies in the three questions: never twice in one place, and unlike the lessons nearby.
_RIGHT_PLACES = shuffled(permutations(range(len(_CELLS)), 3), seed=2)

_BLANK = panel(_WIDTH, _HEIGHT)
_HALO = shape(centred_rect(_WIDTH + 18, _HEIGHT + 18, translucent(YELLOW, 0.85), 34))
_ANSWER = button(
    _BLANK,
    [_HALO, panel(_WIDTH + 4, _HEIGHT + 4, AMBER, lighten(YELLOW, 0.85))],
    panel(_WIDTH - 4, _HEIGHT - 4, ORANGE, lighten(YELLOW, 0.55)),
    _BLANK,
).symbol("Answer")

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
    task: Sentence
    prompt: Piece  # its stem, if it has one, is said again when it is pressed
    faces: list  # the true one first; one with a stem gets a loudspeaker that names it


def _prompt(*content):
    return card(_PROMPT.width, _PROMPT.height, content, edge=AMBER)


def _listening(task, heard, subject, faces):
    speaker = buttons.disc(TEAL, buttons.SPEAKER_ICON, _SPEAKER_RADIUS).at(0, _SPEAKER_Y)
    return _Question(_Dictation(task.parts, heard), _prompt(subject, speaker).saying(heard), faces)


def _written(what, colour=None):
    return ruled_pinyin(what, _WIDTH - 28, _HEIGHT - 30, colour).saying(None)


def _letter_question(letters):
    window = shape(centred_rect(_PROMPT.width - 32, 320, lighten(TEAL, 0.86), 16))
    waves = shape(line(arc(170, 0, radius, 150, 210), TEAL, 11) for radius in (50, 85, 120))
    ear = group(window, picture("ear-light-skin-tone", 230).at(-56, 0), waves.at(-8, 0)).at(0, -60)
    # Among red vowels a blue initial would be found by its colour.
    colour = INK if len({letter in INITIALS for letter in letters}) > 1 else None
    return _listening(_WHICH_LETTER, spelling(letters[0]).stem, ear, [_written(letter, colour) for letter in letters])


def _tone_question(exhibit):
    tones = [exhibit.syllable, *exhibit.syllable.other_tones]
    shown = exhibit.face(_PROMPT.width, 346).at(0, -63)
    return _listening(_WHICH_TONE, exhibit.dictation, shown, [_written(toned) for toned in tones])


def _picture_question(read, exhibits):
    """The syllable stays silent: it is the child's to read."""
    syllable = ruled_pinyin(read.syllable, _PROMPT.width - 44, 290).at(0, -62)
    unknown = card(130, 108, text("?", 88, AMBER, bold=True).at(0, 32), edge=AMBER, fill=lighten(AMBER, 0.88))
    choices = [read, *(other for other in exhibits if other != read)]
    return _Question(
        _WHICH_ROAD if isinstance(read, RoadExhibit) else _WHICH_PICTURE,
        _prompt(syllable, unknown.at(0, _SPEAKER_Y - 8)),
        [choice.face(_WIDTH, _HEIGHT).saying(choice) for choice in choices],
    )


def _sound_clip(stem):
    """Rests on frame 1; from frame 2 it says the stem while rings spread from the prompt's loudspeaker."""
    ring = shape(circle(0, 0, _SPEAKER_RADIUS, stroke=TEAL, width=5))
    starts = range(2, speech_frames(stem), _RIPPLE)
    rings = [tween(ring, {at: {}, at + _RIPPLE: {"scale": 1.35, "alpha": 0}}, "out", at + _RIPPLE) for at in starts]
    playing = clip(rings, cue(2, stem), frames=starts[-1] + _RIPPLE, stops=[1])
    return untouchable(playing).at(_PROMPT.x, _PROMPT.y + _SPEAKER_Y)


def _placed_prompt(prompt, wired):
    """`wired` is the row's sound button for this question, if it has one: then the code starts the speech."""
    prompt = prompt.at(_PROMPT.centre)
    if wired:
        return [as_button(prompt, silent=True).named(wired.button), _sound_clip(prompt.stem).named(wired.clip)]
    return (as_button(prompt) if prompt.stem else prompt).named("prompt")


def _placed_face(face, place):
    """Faces let the pointer through to the blank button beneath."""
    cell, number = _CELLS[place], place + 1
    speaker = face.stem and buttons.speaker_button(face.stem, 30).at(cell.right - 30, cell.bottom - 30)
    return [untouchable(face).named(f"face{number}").at(cell.centre), speaker and speaker.named(f"say{number}")]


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
    """From frame `first`. The answer buttons are the same four throughout; each key's lies under the true face."""
    questions = (
        _letter_question(plan.letters),
        _tone_question(plan.dictated),
        _picture_question(plan.read, plan.exhibits),
    )
    places = _RIGHT_PLACES[lesson.number % len(_RIGHT_PLACES)]
    answers, scenes = [], []
    for index, (question, right, place) in enumerate(zip(questions, keys, places)):
        frame, seed = first + index, (lesson.number, index)
        numbers = _dealt(right, (n for n in range(1, len(_CELLS) + 1) if n != right), place, seed)
        faces = _dealt(question.faces[0], question.faces[1:], place, seed)
        answers.append(key(frame, (_ANSWER.named(f"a{n}").at(cell.centre) for n, cell in sorted(zip(numbers, _CELLS)))))
        prompt = _placed_prompt(question.prompt, sound_buttons.get(index + 1))
        shown = [talking_guide(question.task, GUIDE_SIZE), prompt, map(_placed_face, faces, range(len(faces)))]
        scenes += [title(question.task, frame, frame), during(frame, frame, shown)]
    return [layer(answers), scenes, _button_bar(first), during(first, None, WRONG, RIGHT)]
