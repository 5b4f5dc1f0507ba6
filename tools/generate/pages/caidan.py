"""The activity menus: the lesson's letter on the grid with its picture, above the five activities."""

from ..curriculum import LETTERS, MENU_LESSONS
from ..kit.activity_menu import ACTIVITIES, BACK_CLIP
from ..kit.cards import as_button, panel
from ..kit.figures import guide
from ..kit.frame import BACK_SPOT, title
from ..kit.layout import Box, row
from ..kit.letters import Writing, grid
from ..kit.module import lesson_path, module
from ..kit.palette import lighten
from ..kit.phrases import phrase
from ..kit.pieces import group
from ..kit.scenery import scenery
from ..kit.shape_pictures import shape_icon

_BOARD = Box(150, 124, 1130, 470)
_SHELF = Box(160, 484, 1120, 706)


def _on_grid(pinyin, said, width, space):
    """A speaking stretch of the grid with that written on it, centred."""
    face = group(grid(-width / 2, space / 2, width, space), Writing(pinyin, 0, space / 2, space).model())
    return as_button(face.sized(width, 3 * space).saying(said), halo=False)


def _shown(lesson):
    """Side by side: pictures and the stretches of grid that belong to them."""
    for letter in lesson.letters:
        name = LETTERS[letter].name
        size, width, space = (236, 360, 104) if len(lesson.letters) == 1 else (140, 170, 104)
        yield as_button(group(shape_icon(letter, 0, 0, 0.9 * size)).sized(size, size).saying(name), halo=False)
        if lesson.kind == "tones":
            yield from (_on_grid(toned.text, toned, 160, space) for toned in name.four_tones)
        else:
            yield _on_grid(letter, name, width, space)


def _task(lesson):
    topic, numbered = ("{}的四声", "de5 si4 sheng1") if lesson.kind == "tones" else ("{}" * len(lesson.letters), "")
    numbered = f"wo3 men5 lai2 xue2 {numbered} dian3 xia4 mian4 de5 tu2 ba5"
    return phrase(f"我们来学{topic}，点下面的图吧！", numbered, *lesson.letters)


def _board(lesson):
    shown = row(_shown(lesson), _BOARD, gap=0)
    width = min(_BOARD.width, shown[-1].x + shown[-1].width / 2 - shown[0].x + shown[0].width / 2 + 70)
    return [panel(width, _BOARD.height, edge=lighten(lesson.unit.colour, 0.4)).at(_BOARD.centre), shown]


def modules():
    for lesson in MENU_LESSONS:
        yield module(
            lesson_path(lesson.number, "caidan"),
            "caidan",
            scenery(lesson.unit, bare=True),
            BACK_CLIP.at(BACK_SPOT),
            title(_task(lesson)),
            guide(),
            _board(lesson),
            row(ACTIVITIES, _SHELF),
        )
