"""`kuai`: the child meets the letter in its picture, says it, and hears it in words."""

from itertools import accumulate

from ....voice.timing import plan
from ...curriculum import LETTERS, TONE_NAMES, WORDS
from ...kit import buttons
from ...kit.beats import speech_frames
from ...kit.cards import as_button
from ...kit.layout import Box
from ...kit.phrases import caption, phrase
from ...kit.pieces import FRAME_RATE, group, picture, speech
from ...kit.shape_pictures import icon_pose, shape_icon
from ...kit.timeline import clip, cue, during
from ...rows import read_rows
from .film import BASELINE, INSIDE, SPACE, Film, closing_tune, film_page, girl, grid_across, on_grid, ruled
from .likenesses import LIKENESSES, Likeness
from .roads import TONE_WORDS
from .word_cards import tone_card, word_card, word_card_and_picture

_ROWS = {row.form: row for row in read_rows("presentations/kuai")}

_WATCH_ME = phrase("看我写", "kan4 wo3 xie3")
_AFTER_ME = phrase("跟我读", "gen1 wo3 du2")
_PRESS_START = phrase("点绿色的按钮，接着看", "dian3 lv4 se4 de5 an4 niu3 - jie1 zhe5 kan4")

_LEFT, _MIDDLE, _RIGHT = INSIDE.columns(5, 7, 5, gap=16)
_BESIDE_WORDS, _WORDS = INSIDE.columns(_MIDDLE.width, INSIDE.width - _MIDDLE.width - 24, gap=24)
_BELOW = BASELINE + SPACE / 2
_CAPTION, _PICTURE = INSIDE.columns(2, gap=20)
_HAND = picture("backhand-index-pointing-up-light-skin-tone", 110).at(_RIGHT.x + 10, _RIGHT.y + 156)
_CLOSE_UP = 410

# Nothing is blended here, so where a letter's first words hide it in their middle, others that open with it serve.
_OWN_WORDS = {
    "f": "斧子 飞机 房子",
    "d": "大象 笛子 蛋糕",
    "g": "鸽子 鼓 狗",
    "h": "河马 狐狸 花",
    "c": "刺猬 磁铁 草莓",
    "s": "四 伞 松鼠",
}


def _open(film, task, letter):
    """The guide greets and tells of the picture, over which the letter is then written."""
    likeness = Likeness(letter, *_PICTURE.centre, _CLOSE_UP, film.put)
    with film.greeting(task, _CAPTION.x):
        likeness.act(film, 40)
    with film.together():
        words = film.enter(caption(LIKENESSES[letter], 84, fit=_CAPTION.width - 20).at(_CAPTION.centre), "fade", 6)
        film.tell(LIKENESSES[letter])
        likeness.act(film, speech_frames(LIKENESSES[letter]))
    with film.together():
        film.tell(_WATCH_ME)
        _write_over(film, likeness, 44)
    written = _written(film, letter, _PICTURE.x)
    with film.together():
        film.say(LETTERS[letter].name)
        film.hold(words, 8)
        film.leave(words, frames=6)
    film.wait(0, stretch=0.4)
    return _stand_alone(film, likeness, written), written


def _write_over(film, likeness, frames):
    with film.together():
        for actor in likeness.actors:
            film.fade(actor, 0.7)
        film.write(likeness.writing(), frames)


def _written(film, letter, x):
    """Puts the finished letter in the place of the pencil's strokes, over the close-up at x."""
    return film.put(on_grid(letter, INSIDE.x).model().but(**icon_pose(letter, x, INSIDE.y, _CLOSE_UP, SPACE)))


def _stand_alone(film, likeness, written):
    """The picture fades, and the letter goes to its place on the grid. Returns the grid's actor."""
    with film.together():
        film.leave(likeness.actors, frames=6)
        film.hold(written, 3)
        film.move(written, INSIDE.x, BASELINE, 10, scale=1)
        lines = film.put(grid_across(_MIDDLE).but(alpha=0), under=written)
        film.hold(lines, 6)
        film.fade(lines, 1, 7)
    return lines


def _model(film, name, written, face):
    """The letter is said, and the girl shows how."""
    with film.together():
        film.say(name)
        film.pop(written, 14, by=1.08)
        film.mouth_says(face, name)


def _icon(letter):
    return shape_icon(letter, *_LEFT.centre, 230)


def _enter_girl(film):
    return film.enter(girl(246).at(_RIGHT.centre), "pop", 6)


def _practise(film, letter, written, icon):
    """Three times over, between the letter's picture and the girl."""
    with film.together():
        face = _enter_girl(film)
        film.tell(_AFTER_ME)
    film.wait(3, stretch=0)
    for stretch in (0.8, 0.8, 0):  # the change of scene lengthens the last gap
        _model(film, LETTERS[letter].name, written, face)
        film.your_turn(22, stretch)
    film.leave(icon, face, frames=5)


def _hear_words(film, letter, lines, written):
    """The letter steps aside for three words, one by one and then together."""
    words = [WORDS[hanzi] for hanzi in _OWN_WORDS.get(letter, "").split()] or LETTERS[letter].words[:3]
    with film.together():
        for actor in (lines, written):
            film.move(actor, actor.piece.x + _BESIDE_WORDS.x - INSIDE.x, actor.piece.y, 10)
    for word in words:
        card, image = word_card_and_picture(word, letter, _WORDS)
        with film.together():
            shown = film.enter(card, "fade", 5), film.enter(image, "pop", 5)
        film.name_picture(word, shown[1])
        film.wait(6)
        film.leave(shown, frames=4)
    with film.together():
        whole = film.put(ruled(letter, _MIDDLE.width).at(_BESIDE_WORDS.centre))
        film.cut(lines, written)
        cards = [film.enter(word_card(word, letter, box), "pop", 7) for word, box in zip(words, _WORDS.rows(3, gap=14))]
    film.read_out([whole, cards], by=1.04)


def _one_letter(film, task, letter):
    lines, written = _open(film, task, letter)
    _practise(film, letter, written, film.enter(_icon(letter), "pop", 4))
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
    """Time is short, so the pencil comes while the picture is still being told of."""
    name = LETTERS[letter].name
    with film.together():
        likeness = Likeness(letter, *INSIDE.centre, _CLOSE_UP, lambda part: film.enter(part, "fade", 3))
        film.chime(speech(LIKENESSES[letter].stem))
        likeness.act(film, 16)
    _write_over(film, likeness, 25)
    with film.together():
        written = _written(film, letter, INSIDE.x)
        lines = _stand_alone(film, likeness, written)
        icon, face = film.enter(_icon(letter)), _enter_girl(film)
    _model(film, name, written, face)
    for _ in range(2):
        film.your_turn(16)
        _model(film, name, written, face)
    film.leave(lines, written, icon, face, frames=3)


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
            film.enter(word_card(word, letter, bottom), "pop", 8)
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
        film.read_out(marked[-1:], by=1.1)
        film.your_turn(16)
        film.leave(name, frames=2)
        with film.together():
            film.enter(tone_card(WORDS[hanzi], Box(box.left + 6, _BELOW - 58, box.right - 6, _BELOW + 62)), "pop", 8)
            film.tell(WORDS[hanzi])
        film.wait(0, stretch=0.5)
    film.read_out(marked, by=1.08)


def _with_start_button(lesson, task, letter):
    """The letter is written before the stop frame; the start button runs the rest, which is the clip `aaa`."""
    row = _ROWS["StartButton"]
    opening = Film()
    likeness = Likeness(letter, *_PICTURE.centre, _CLOSE_UP, opening.put)
    # There are too few frames to wait for the greeting's end, so the pencil comes while it is said.
    with opening.greeting(task, _CAPTION.x, frames=26):
        likeness.act(opening, 26)
    _write_over(opening, likeness, 36)
    with opening.together():
        opening.say(LETTERS[letter].name)
        _stand_alone(opening, likeness, _written(opening, letter, _PICTURE.x))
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
