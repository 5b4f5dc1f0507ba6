"""The look-and-choose pages: four cards to explore, then three questions."""

from ...curriculum import LESSONS
from ...kit.frame import page
from ...kit.pieces import sound
from ...rows import read_rows
from .explore import explore_scene, segment_starts
from .plans import PLANS
from .questions import question_scenes

_FOLDER = "presentations/si"
# Lessons without a row, and the row each runs: one whose segments are long enough to blend in.
_BORROWED_ROWS = {25: 33}
_TUNES = 4


def modules():
    rows = {row.lesson: row for row in read_rows(_FOLDER)}
    labels, last_key = read_rows(_FOLDER, "kSegmentLabels"), read_rows(_FOLDER, "kK4")
    sound_buttons = read_rows(_FOLDER, "kSoundButtons")
    for number, plan in PLANS.items():
        lesson, row = LESSONS[number], rows[_BORROWED_ROWS.get(number, number)]
        wired = {button.question: button for button in sound_buttons if button.lesson == row.lesson}
        yield page(
            lesson,
            "si",
            "si",
            None,
            explore_scene(plan.exhibits, row),
            question_scenes(lesson, plan, row.q1, (row.k2, row.k3, last_key), wired),
            variant=10 * row.lesson,
            scenes={"scene1": row.q1 - 1, "scene2": 1, "scene3": 1, "scene4": 1},
            labels={"go": row.hub, **dict(zip(labels, segment_starts(row)))},
            stops=range(row.q1, row.q1 + 3),
            sounds=[sound(f"tune{number % _TUNES + 1}").named("sond")],
        )
