"""What every page has around its work: scenery, the back button, the title plate and the buttons below."""

from . import buttons
from .cards import as_button, card
from .layout import Box, row
from .module import lesson_path, module
from .palette import TEAL, WHITE
from .phrases import caption
from .pieces import STAGE_WIDTH, flatten
from .scenery import scenery
from .timeline import cue, during

BACK_SPOT = (62, 60)
BAR = Box(240, 622, 1040, 708)
SPEAKER_BADGE = buttons.disc(TEAL, buttons.SPEAKER_ICON, 31).symbol("SpeakerBadge")

_TITLE_SPOT = (STAGE_WIDTH / 2, 60)
_TITLE_HEIGHT = 98
_TITLE_ROOM = 760  # for the words; with the loudspeaker the plate stays clear of the window buttons


def title_plate(task):
    """The button `title`, which shows a phrase and says it when pressed."""
    words = caption(task, 40, fit=_TITLE_ROOM)
    width = max(300, round(words.width) + 130)
    speaker = SPEAKER_BADGE.at(49 - width / 2, -1)
    face = card(width, _TITLE_HEIGHT, speaker, words.at(35, 0), edge=WHITE).saying(task)
    return as_button(face).named("title").at(_TITLE_SPOT)


def title(task, first=1, last=None, *, silent=False):
    """The title plate over some frames, said on the first of them unless `silent` (when beats say it)."""
    return [during(first, last, title_plate(task)), None if silent else cue(first, task)]


def button_bar(*pieces):
    """Buttons side by side at the bottom middle. Hidden ones take no room."""
    pieces = list(flatten(pieces))
    hidden = [piece.at(BAR.centre) for piece in pieces if piece.props.get("visible") is False]
    return hidden + row([piece for piece in pieces if piece.props.get("visible") is not False], BAR, gap=24)


def page(lesson, name, family, task, *content, backdrop=None, **options):
    """The module `name` of a Lesson: its unit's scenery (or `backdrop`), `_back`, the title, then the content.

    With `task` None the content brings its own `title`. The options are those of `module`.
    """
    return module(
        lesson_path(lesson.number, name),
        family,
        scenery(lesson.unit) if backdrop is None else backdrop,
        buttons.BACK.named("_back").at(BACK_SPOT),
        task and title(task),
        content,
        **options,
    )
