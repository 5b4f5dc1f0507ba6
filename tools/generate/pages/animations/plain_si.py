"""Lesson 1's `si`: a girl shows how the mouth says each vowel."""

from ...curriculum import LETTERS
from ...kit import buttons
from ...kit.beats import speech_frames
from ...kit.cards import as_button, card
from ...kit.phrases import phrase
from ...kit.shape_pictures import mouth
from ...rows import read_rows
from .film import INSIDE, Film, closing_tune, film_page, girl, grid_across, lettering, on_grid, under_letter

_TASK = phrase("看嘴巴，跟我读", "kan4 zui3 ba5 - gen1 wo3 du2")
_HOW = {
    "a": phrase("嘴巴张大", "zui3 ba5 zhang1 da4"),
    "o": phrase("嘴巴圆圆", "zui3 ba5 yuan2 yuan2"),
    "e": phrase("嘴巴扁扁", "zui3 ba5 bian3 bian3"),
}
_LETTER, _FACE = INSIDE.columns(2, gap=30)


def _show(film, face, vowel):
    name = LETTERS[vowel].name
    with film.together():
        letter = film.enter(on_grid(vowel, _LETTER.x).model())
        how = film.enter(under_letter(_HOW[vowel], _LETTER), "fade")
        film.tell(_HOW[vowel])
        film.mouth_says(face, name, speech_frames(_HOW[vowel]))
    film.wait(4, stretch=0)
    for _ in range(2):
        with film.together():
            film.say(name, letter)
            film.mouth_says(face, name)
        film.your_turn(20)
    film.leave(letter, how, frames=5)


def _sum_up(film, vowels):
    cards = []
    with film.together():
        for vowel, box in zip(vowels, INSIDE.columns(len(vowels), gap=20)):
            shown = [mouth(vowel, 190).at(0, -114), lettering(vowel, box.width - 50, 72).at(0, 100)]
            face = card(box.width, box.height, shown).saying(LETTERS[vowel].name)
            cards.append(film.enter(as_button(face).at(box.centre), "pop", 8))
    film.read_out(cards, by=1.05)


def plain_si_page(lesson):
    (row,) = read_rows("presentations/plain_si")
    film = Film()
    face = film.put(girl(430).at(_FACE.centre))
    with film.greeting(_TASK, _LETTER.x):
        film.sway(face, 40)
    lines = film.enter(grid_across(_LETTER), "fade", 3)
    for vowel in lesson.letters:
        _show(film, face, vowel)
    film.leave(face, lines, frames=5)
    _sum_up(film, lesson.letters)
    content = [film.fitted(1, row.stopFrame), closing_tune(lesson, row.stopFrame)]
    return film_page(lesson, "si", "plain_si", row, _TASK, {"_repeat": buttons.REPLAY}, content)
