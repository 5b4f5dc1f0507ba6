"""`kuai`: the child meets the letter in its picture, says it, and hears it in words."""

from itertools import accumulate

from ....voice.timing import plan
from ...curriculum import LETTERS, TONE_NAMES, WORDS
from ...kit import buttons
from ...kit.beats import speech_frames
from ...kit.cards import as_button
from ...kit.palette import TEAL
from ...kit.phrases import caption, phrase
from ...kit.pieces import FRAME_RATE, group, picture, shape
from ...kit.shape_pictures import icon_pose, shape_icon, shape_picture
from ...kit.shapes import arc, line
from ...kit.timeline import clip, cue, during
from ...rows import read_rows
from .film import BASELINE, INSIDE, SPACE, Film, closing_tune, film_page, girl, grid_across, on_grid, ruled
from .likenesses import LIKENESSES
from .roads import TONE_WORDS
from .word_cards import tone_card, word_card

_ROWS = {row.form: row for row in read_rows("presentations/kuai")}

_WATCH_ME = phrase("看我写", "kan4 wo3 xie3")
_AFTER_ME = phrase("跟我读", "gen1 wo3 du2")
_PRESS_START = phrase("点绿色的按钮，接着看", "dian3 lv4 se4 de5 an4 niu3 - jie1 zhe5 kan4")

_LEFT, _MIDDLE, _RIGHT = INSIDE.columns(5, 7, 5, gap=16)
_BESIDE_WORDS, _WORDS = INSIDE.columns(_MIDDLE.width, INSIDE.width - _MIDDLE.width - 24, gap=24)
_BELOW = BASELINE + SPACE / 2
_CAPTION, _PICTURE = INSIDE.columns(2, gap=20)
_HAND = picture("backhand-index-pointing-up-light-skin-tone", 110).at(_RIGHT.x + 10, _RIGHT.y + 156)
_SOUND_WAVES = shape(line(arc(0, 0, radius, -35, 35), TEAL, 7) for radius in (20, 40, 60))


def _close_up(letter, x):
    """The shape picture, as high as the board."""
    return shape_picture(letter, space=SPACE).but(**icon_pose(letter, x, INSIDE.y, 420, SPACE))


def _open(film, task, letter):
    """The guide greets and tells of the picture, over which the letter is then written."""
    likeness = film.put(_close_up(letter, _PICTURE.x))
    with film.greeting(task, _CAPTION.x):
        film.sway(likeness, 2)
    with film.together():
        words = film.enter(caption(LIKENESSES[letter], 84, fit=_CAPTION.width).at(_CAPTION.centre), "fade", 6)
        film.tell(LIKENESSES[letter])
        film.pop(likeness, 24, by=1.04)
    film.wait(2, stretch=0.1)
    film.leave(words, frames=3)
    _settle(film, likeness)
    with film.together():
        film.tell(_WATCH_ME)
        lines = _write_over(film, letter, likeness, 44)
    return lines, _stand_alone(film, letter, likeness)


def _settle(film, likeness):
    """The picture goes to where the letter will be written."""
    film.move(likeness, INSIDE.x, BASELINE, 8, scale=1)


def _write_over(film, letter, likeness, frames):
    """The letter is written over its picture. Returns the actor of the grid."""
    with film.together():
        lines = film.enter(grid_across(_MIDDLE), "fade")
        film.fade(likeness, 0.75)
        film.write(on_grid(letter, INSIDE.x), frames)
    return lines


def _stand_alone(film, letter, likeness):
    """The picture fades from under the letter just written, which is named. Returns the letter's actor."""
    with film.together():
        written = film.put(on_grid(letter, INSIDE.x).model())
        film.leave(likeness, frames=14)
        film.say(LETTERS[letter].name, written)
    return written


def _echo(film, face, said, frames):
    """The child's turn: the girl mouths the sound without a voice."""
    with film.together():
        film.mouth_says(face, said.final, frames)
        waves = film.enter(_SOUND_WAVES.but(rotation=90).at(face.piece.x, face.piece.y + 108), "pop", 6)
        film.hold(waves, frames - 10)
        film.leave(waves, frames=4)


def _icon(letter):
    return shape_icon(letter, *_LEFT.centre, 230)


def _enter_girl(film):
    return film.enter(girl(230).at(_RIGHT.x, _RIGHT.y - 20))


def _practise(film, letter, written, icon):
    """Three times over, between the letter's picture and the girl."""
    name = LETTERS[letter].name
    with film.together():
        face = _enter_girl(film)
        film.tell(_AFTER_ME)
    for _ in range(3):
        film.wait(1, stretch=0.1)
        film.say(name, written, by=film.guide)
        film.wait(1, stretch=0.2)
        _echo(film, face, name, 18)
    film.leave(icon, face, frames=6)


def _hear_words(film, letter, lines, written):
    """The letter steps aside for three words, one by one and then together."""
    words = LETTERS[letter].words[:3]
    with film.together():
        for actor in (lines, written):
            film.move(actor, actor.piece.x + _BESIDE_WORDS.x - INSIDE.x, actor.piece.y, 10)
    for word in words:
        large = film.enter(word_card(word, letter, _WORDS.width, _WORDS.height).at(_WORDS.centre), "pop", 7)
        film.read_out([large], by=1.03)
        film.wait(6)
        film.leave(large, frames=4)
    with film.together():
        whole = film.put(ruled(letter, _MIDDLE.width).at(_BESIDE_WORDS.centre))
        film.cut(lines, written)
        cards = [
            film.enter(word_card(word, letter, box.width, box.height).at(box.centre), "pop", 7)
            for word, box in zip(words, _WORDS.rows(3, gap=14))
        ]
    film.read_out([whole, cards], by=1.04)


def _one_letter(film, task, letter):
    lines, written = _open(film, task, letter)
    _practise(film, letter, written, film.enter(_icon(letter), "pop", 6))
    _hear_words(film, letter, lines, written)


def _syllable_starts(said):
    """The frame, counted from 0, on which each syllable of an utterance begins."""
    beats = plan(said.stem)
    ends = accumulate(beat.seconds for beat in beats)
    return [round(FRAME_RATE * (end - beat.seconds + beat.silence)) for beat, end in zip(beats, ends)]


def _roll_call(film, task, letters):
    """The pictures stand in a row, and each swells as the task, which ends in the letters, names it."""
    starts = _syllable_starts(task)[-len(letters) :]
    for_guide, *boxes = INSIDE.columns(len(letters) + 1)
    icons = [film.put(shape_icon(letter, *box.centre, 210)) for letter, box in zip(letters, boxes)]
    with film.greeting(task, for_guide.x, scale=1.8):
        for icon, start in zip(icons, starts):
            film.hold(icon, start)
            film.pop(icon)
    film.leave(icons, frames=4)


def _meet_briefly(film, letter):
    name = LETTERS[letter].name
    with film.together():
        likeness = film.enter(_close_up(letter, INSIDE.x), "pop", 12)
        film.hold(likeness, speech_frames(LIKENESSES[letter]) - 20)
        _settle(film, likeness)
        film.tell(LIKENESSES[letter])
    lines = _write_over(film, letter, likeness, 28)
    with film.together():
        written = _stand_alone(film, letter, likeness)
        icon, face = film.enter(_icon(letter)), _enter_girl(film)
    for _ in range(2):
        _echo(film, face, name, 14)
        film.say(name, written)
    film.wait(1)
    film.leave(lines, written, icon, face, frames=4)


def _several_letters(film, task, letters):
    """One after another; in the end each has a column, with a word beneath."""
    _roll_call(film, task, letters)
    for letter in letters:
        _meet_briefly(film, letter)
    columns = [box.rows(5, 2, gap=10) for box in INSIDE.columns(len(letters), gap=16)]
    with film.together():
        for letter, (top, _) in zip(letters, columns):
            film.enter(ruled(letter, top.width - 20, 100).at(top.centre), "pop", 8)
    for letter, (_, bottom) in zip(letters, columns):
        word = LETTERS[letter].words[0]
        with film.together():
            film.enter(word_card(word, letter, bottom.width, bottom.height).at(bottom.centre), "pop", 8)
            film.say(word)


def _four_tones(film, task, letter):
    """The letter becomes four, and each is given its mark and a thing that has its tone."""
    lines, written = _open(film, task, letter)
    columns = INSIDE.columns(4)
    with film.together():
        film.leave(lines)
        film.enter(grid_across(INSIDE), "fade")
        copies = [written] + [film.put(written.piece) for _ in columns[1:]]
        for copy, box in zip(copies, columns):
            film.move(copy, box.x, BASELINE, 16)
    marked = []
    for toned, hanzi, copy, box in zip(LETTERS[letter].name.four_tones, TONE_WORDS[letter], copies, columns):
        writing = on_grid(toned.text, box.x)
        with film.together():
            name = film.enter(caption(TONE_NAMES[toned.tone], 50).at(box.x, _BELOW), "pop", 8)
            film.tell(TONE_NAMES[toned.tone])
            film.write(writing.marks, 22)
        with film.together():
            face = group(writing.model().at(0, SPACE)).sized(box.width - 30, 2 * SPACE).saying(toned)
            marked.append(film.put(as_button(face, halo=False).at(box.x, BASELINE - SPACE)))
            film.cut(copy)
        film.read_out(marked[-1:], by=1.16)
        film.wait(8)
        with film.together():
            film.leave(name, frames=4)
            film.enter(tone_card(WORDS[hanzi], toned.tone, box.width - 18, 124).at(box.x, _BELOW - 2), "pop", 8)
            film.tell(WORDS[hanzi])
        film.wait(2, stretch=0.5)
    film.read_out(marked, by=1.16)


def _with_start_button(lesson, task, letter):
    """The letter is written before the stop frame; the start button runs the rest, which is the clip `aaa`."""
    row = _ROWS["StartButton"]
    opening = Film()
    likeness = opening.put(_close_up(letter, _PICTURE.x))
    # There are too few frames to wait for the greeting's end, so the pencil comes while it is said.
    with opening.greeting(task, _CAPTION.x, frames=26):
        opening.sway(likeness, 1)
    _settle(opening, likeness)
    _write_over(opening, letter, likeness, 34)
    with opening.together():
        _stand_alone(opening, letter, likeness)
        opening.enter(_icon(letter))
    opening.wait(0)

    rest = Film()
    rest.carry_on()
    lines, written = rest.put(grid_across(_MIDDLE)), rest.put(on_grid(letter, INSIDE.x).model())
    icon = rest.put(_icon(letter))
    rest.say(LIKENESSES[letter], icon, by=rest.guide)
    _practise(rest, letter, written, icon)
    _hear_words(rest, letter, lines, written)
    frames = rest.shortest + 60
    waiting = [grid_across(_MIDDLE), on_grid(letter, INSIDE.x).model(), _icon(letter), _HAND]
    inner = clip(during(1, 1, waiting), rest.fitted(1, frames), closing_tune(lesson, frames), stops=[1, frames])
    start = buttons.START.scaled(1.3).at(_RIGHT.centre).named("btna")
    content = [
        opening.fitted(1, row.stopFrame - 1),
        during(row.stopFrame, None, inner.named("aaa"), start),
        cue(row.stopFrame, _PRESS_START),
    ]
    return film_page(lesson, "kuai", "kuai", row, task, {"_repeat": buttons.REPLAY}, content)


def _task(lesson):
    if lesson.kind == "tones":
        return phrase("给{}标上声调", "gei3 biao1 shang4 sheng1 diao4", *lesson.letters)
    return phrase("我们来认识" + "{}" * len(lesson.letters), "wo3 men5 lai2 ren4 shi5", *lesson.letters)


def kuai_page(lesson):
    task, letter = _task(lesson), lesson.letters[0]
    if lesson.number == _ROWS["StartButton"].lesson:
        return _with_start_button(lesson, task, letter)
    film, row = Film(), _ROWS["PlayAndStop"]
    if lesson.kind == "tones":
        _four_tones(film, task, letter)
    elif len(lesson.letters) > 1:
        _several_letters(film, task, lesson.letters)
    else:
        _one_letter(film, task, letter)
    bar = {"play_btn": buttons.PLAY, "stop_btn": buttons.PAUSE, "_repeat": buttons.REPLAY}
    content = [film.fitted(1, row.stopFrame), closing_tune(lesson, row.stopFrame)]
    return film_page(lesson, "kuai", "kuai", row, task, bar, content)
