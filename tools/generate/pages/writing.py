"""The writing pages: `shu` offers `shu1`, where the child watches, and `shu2`, where she writes."""

from functools import partial

from ..curriculum import LETTERS, MENU_LESSONS
from ..kit.buttons import PLAY_ICON, PREVIOUS, disc, round_button
from ..kit.cards import as_button, card
from ..kit.figures import guide, pencil
from ..kit.frame import button_bar, page
from ..kit.layout import Box, row
from ..kit.letters import Writing, grid
from ..kit.palette import BLUE, CLEAR, FINAL, GREEN, YELLOW, lighten
from ..kit.phrases import caption, phrase
from ..kit.pieces import button, picture, shape
from ..kit.scenery import desk
from ..kit.shape_pictures import shape_icon
from ..kit.shapes import centred_rect, circle, line
from ._demonstration import demonstration
from ._paper import Exercise, board, copybook, faint_copies, letter_exercise, lone_mark, model_face, ruled_paper, ruling

_DESK = Box(40, 122, 1136, 592)
_WHOLE_DESK = _DESK._replace(right=1240)
_INK = "#ff0000"

_WATCH, _WRITE = phrase("看一看", "kan4 yi5 kan4"), phrase("写一写", "xie3 yi5 xie3")
_EYES, _HAND = "eyes", "writing-hand-light-skin-tone"


def _edge(lesson):
    return lighten(lesson.unit.colour, 0.4)


def _toned(lesson):
    return LETTERS[lesson.letters[0]].name.four_tones


def _sample(lesson):
    """What the chooser's cards show: the lesson's first letter, or its vowel with a tone mark."""
    return Writing(_toned(lesson)[2].text if lesson.kind == "tones" else lesson.letters[0], -20, -34, 86)


def _choice(name, icon, colour, *shown):
    label = [shape(circle(-110, 146, 62, lighten(colour, 0.72))), picture(icon, 96).at(-110, 146)]
    face = card(420, 464, grid(-186, -34, 372, 86), shown, label, caption(name, 52).at(72, 142), edge=colour)
    return as_button(face)


def _chooser(lesson):
    sample = _sample(lesson)
    last = sample.strokes[-1]
    watched = [sample.model(), disc(BLUE, PLAY_ICON, 34).at(146, 10)]
    traced = [stroke.points(24) for stroke in sample.strokes[:-1]] + [last.points(40)[:28]]
    written = [sample.faint(), shape(line(points, _INK, 7) for points in traced), pencil().at(traced[-1][-1])]
    choices = [_choice(_WATCH, _EYES, BLUE, watched).named("a1"), _choice(_WRITE, _HAND, GREEN, written).named("a2")]
    task = phrase("先看一看，再写一写", "xian1 kan4 yi5 kan4 zai4 xie3 yi5 xie3")
    return page(lesson, "shu", "shu", task, guide(), row(choices, Box(160, 136, 1120, 616), gap=56))


def _page_button(number, icon, colour, current):
    """With the chooser's pictures; the page on screen is ringed with gold, like a game's number."""
    radius, ring = (45, YELLOW) if number == current else (38, colour)
    return round_button(lighten(colour, 0.6), picture(icon, 52), radius, ring=ring).named(f"a{number}")


def _writing_page(lesson, number, task, *content):
    bar = PREVIOUS.named("_prev"), _page_button(1, _EYES, BLUE, number), _page_button(2, _HAND, GREEN, number)
    name = f"shu{number}"
    return page(lesson, name, name, task, button_bar(bar), content, backdrop=desk(lesson.unit))


def _task(lesson, hanzi, numbered):
    """The sentence with what the lesson writes in place of its {}, and the syllables before and after that."""
    before, after = numbered
    if lesson.kind == "tones":
        return phrase(hanzi.format("{}的四声"), f"{before} de5 si4 sheng1 {after}", *lesson.letters)
    return phrase(hanzi.format("{}" * len(lesson.letters)), f"{before} {after}", *lesson.letters)


def _speaking(cell, said):
    """An unseen button over a part of the paper."""
    return button(shape(centred_rect(cell.width, cell.height, CLEAR)), says=said).at(cell.centre)


def _watching(lesson):
    sheet, beside = _WHOLE_DESK, None
    baseline, space = ruling(sheet)
    if lesson.kind == "tones":
        shown = [(toned.text, toned) for toned in _toned(lesson)]
    else:
        shown = [(letter, LETTERS[letter].name) for letter in lesson.letters]
    if len(shown) == 1:
        side, sheet = sheet.columns(3, 5, gap=20)
        face = card(side.width, side.height, shape_icon(lesson.letters[0], 0, 0, 350), edge=_edge(lesson))
        beside = as_button(face.saying(shown[0][1]).at(side.centre))

    cells = sheet._replace(right=sheet.right - 110).inset(30, 8).columns(len(shown))
    writings = [Writing(written, cell.x, baseline, space) for (written, _), cell in zip(shown, cells)]
    if lesson.kind == "tones":
        given, writings = [each.bare.model() for each in writings], [each.marks for each in writings]
        guides = [each.guides(first=tone) for tone, each in enumerate(writings, 1)]
    else:
        given, guides = None, [each.guides() for each in writings]
    return _writing_page(
        lesson,
        1,
        _task(lesson, "看看{}怎么写", ("kan4 kan5", "zen3 me5 xie3")),
        beside,
        ruled_paper(sheet, _edge(lesson)),
        given,
        demonstration(writings, guides, space, rest=(sheet.right - 176, sheet.bottom - 40)),
        [_speaking(cell, said) for (_, said), cell in zip(shown, cells)],
    )


def _marks_to_trace(toned, stretch, baseline, space):
    """Larger than they are printed, to be followed with a mouse."""
    content = []
    for cell in stretch.columns(2):
        content.append(Writing(toned.bare, cell.x, baseline, space).model(lighten(FINAL, 0.35)))
        content.append(lone_mark(toned.tone, cell.x, baseline - 1.5 * space, 1.5 * space).faint())
    return content


def _one_letter(lesson):
    letter = lesson.letters[0]
    baseline, space = ruling(_DESK)
    room = max(Writing(letter, space=space).width + 0.95 * space, 250)
    side, sheet = _DESK._replace(right=_DESK.left + room), _DESK._replace(left=_DESK.left + room + 16)
    model, height = Writing(letter, 0, baseline - side.y, space), baseline - side.y
    face = card(room, side.height, grid(18 - room / 2, height, room - 36, space), model.model(), model.guides())
    count = min(4, int((sheet.width - 40) // (model.width + 0.35 * space)))
    return [
        as_button(face.saying(LETTERS[letter].name).at(side.centre)),
        ruled_paper(sheet, _edge(lesson)),
        faint_copies(letter, count, sheet.inset(20, 0), baseline, space),
        board(sheet),
    ]


def _tracing(lesson):
    if lesson.kind == "tones":
        columns = [Exercise(partial(model_face, t.text, t), partial(_marks_to_trace, t)) for t in _toned(lesson)]
    else:
        columns = [letter_exercise(letter) for letter in lesson.letters]
    content = _one_letter(lesson) if len(columns) == 1 else copybook(_DESK, columns, _edge(lesson))
    return _writing_page(lesson, 2, _task(lesson, "从绿点开始描{}", ("cong2 lü4 dian3 kai1 shi3 miao2", "")), content)


def modules():
    for lesson in MENU_LESSONS:
        yield from (_chooser(lesson), _watching(lesson), _tracing(lesson))
