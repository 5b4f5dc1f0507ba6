"""The animations of the menu lessons: `kuai`, `pin`, and lesson 1's `si`."""

from ...curriculum import LESSONS, MENU_LESSONS
from .kuai import kuai_page
from .pin import pin_page
from .plain_si import plain_si_page


def modules():
    yield plain_si_page(LESSONS[1])
    for lesson in MENU_LESSONS:
        yield kuai_page(lesson)
        yield pin_page(lesson)
