"""`pin`: blends in the lessons of the initials, and the roads of the tones in those of the vowels."""

from ...curriculum import LETTERS
from ...kit import buttons
from ...rows import read_rows
from . import blends, roads
from .film import Film, closing_tune, film_page

_ROWS = read_rows("presentations/pin")
_BUTTONS = {"_play": buttons.PLAY, "_pause": buttons.PAUSE, "_repeat": buttons.REPLAY}
_EASY_PACE = 1.15  # how much longer than its briskest a film should take


def _row_for(lesson, film):
    """The lesson's own row, or else the one whose length suits the film."""
    own = [row for row in _ROWS if row.lesson == lesson.number]
    fitting = [row for row in _ROWS if row.stopFrame >= film.shortest]
    return min(own or fitting, key=lambda row: abs(row.stopFrame - _EASY_PACE * film.shortest))


def pin_page(lesson):
    script = roads if LETTERS[lesson.letters[0]].is_vowel else blends
    film = Film()
    script.play(film, lesson)
    row = _row_for(lesson, film)
    content = [film.fitted(1, row.stopFrame), closing_tune(lesson, row.stopFrame)]
    return film_page(lesson, "pin", "pin", row, script.TASK, _BUTTONS, content)
