"""The writing pages: `shu` offers `shu1`, where the child watches, and `shu2`, where she writes."""

from ..curriculum import LETTERS, MENU_LESSONS
from ..kit.buttons import PLAY_ICON, PREVIOUS, disc, round_button
from ..kit.cards import as_button, card
from ..kit.figures import guide, pencil
from ..kit.frame import button_bar, page
from ..kit.layout import Box, column, row
from ..kit.letters import Writing, grid
from ..kit.palette import BLUE, CLEAR, GREEN, WHITE, YELLOW, lighten, translucent
from ..kit.phrases import caption, phrase
from ..kit.pieces import button, picture, shape, sound
from ..kit.scenery import desk
from ..kit.shape_pictures import shape_icon
from ..kit.shapes import centred_rect, circle, line
from ._demonstration import demonstration
from ._paper import (
    CLEAR_BUTTONS, INK_RED, board, faint_copies, lone_mark, model_card, pictured_card, ruled_paper, ruling,
)

_DESK = Box(40, 122, 1136, 592)
_WHOLE_DESK = _DESK._replace(right=1240)
_DOTTED = ("i", "ü", "j")  # a click that does not move leaves no ink, so their dots have to be coloured in
_TOOLS = column(CLEAR_BUTTONS, Box(1166, _DESK.top, 1250, _DESK.bottom), gap=30)
_SIDE_WIDTH = 250
_PAIR_SPACE = 120  # zh, ch and sh are written smaller, to leave room for two copies

_WATCH, _WRITE = phrase("看一看", "kan4 yi5 kan4"), phrase("写一写", "xie3 yi5 xie3")
_EYES, _HAND = "eyes", "writing-hand-light-skin-tone"


def _edge(lesson):
    return lighten(lesson.unit.colour, 0.4)


def _written(lesson):
    """What the lesson writes, each with what is said for it."""
    if lesson.kind == "tones":
        return {toned.text: toned for toned in LETTERS[lesson.letters[0]].name.four_tones}
    return {letter: LETTERS[letter].name for letter in lesson.letters}


def _choice(name, icon, colour, *shown):
    label = [shape(circle(-110, 146, 62, lighten(colour, 0.72))), picture(icon, 96).at(-110, 146)]
    face = card(420, 464, grid(-186, -34, 372, 86), shown, label, caption(name, 52).at(72, 142), edge=colour)
    return as_button(face.saying(sound("click")))


def _chooser(lesson):
    sample = Writing(next(iter(_written(lesson))), 0, -34, 86)
    last = sample.strokes[-1]
    watched = [sample.model(), disc(BLUE, PLAY_ICON, 34).at(152, 9)]
    traced = [stroke.points(24) for stroke in sample.strokes[:-1]] + [last.points(40)[:33]]
    written = [sample.faint(), shape(line(points, INK_RED, 7) for points in traced), pencil(lean=26).at(traced[-1][-1])]
    choices = [_choice(_WATCH, _EYES, BLUE, watched).named("a1"), _choice(_WRITE, _HAND, GREEN, written).named("a2")]
    task = phrase("先看一看，再写一写", "xian1 kan4 yi5 kan4 zai4 xie3 yi5 xie3")
    return page(lesson, "shu", "shu", task, guide(), row(choices, Box(160, 136, 1120, 616), gap=56))


def _page_button(number, icon, colour, current):
    """With the chooser's pictures; the page on screen is ringed with gold, like a game's number."""
    radius, ring = (45, YELLOW) if number == current else (38, WHITE)
    return round_button(colour, picture(icon, 50), radius, ring=ring).named(f"a{number}")


def _writing_page(lesson, number, task, *content):
    bar = PREVIOUS.named("_prev"), _page_button(1, _EYES, BLUE, number), _page_button(2, _HAND, GREEN, number)
    name = f"shu{number}"
    return page(lesson, name, name, task, button_bar(bar), content, backdrop=desk(lesson.unit))


def _task(lesson, hanzi, numbered):
    """The sentence with what the lesson writes in place of the {} of both its forms."""
    if lesson.kind == "tones":
        return phrase(hanzi.format("{}的四声"), numbered.format("de5 si4 sheng1"), *lesson.letters)
    return phrase(hanzi.format("{}" * len(lesson.letters)), numbered.format(""), *lesson.letters)


def _split(box, side_width):
    """The room for the cards at the left, and for the paper."""
    return box._replace(right=box.left + side_width), box._replace(left=box.left + side_width + 16)


def _speaking(cell, said):
    """A button over a part of the paper, unseen until the pointer is on it."""
    up, over, down = (
        shape(centred_rect(cell.width, cell.height, tint, 20))
        for tint in (CLEAR, translucent(YELLOW, 0.14), translucent(YELLOW, 0.3))
    )
    return button(up, over, down, says=said).at(cell.centre)


def _watching(lesson):
    sheet, beside, shown = _WHOLE_DESK, None, _written(lesson)
    baseline, space = ruling(sheet)
    if len(shown) == 1:
        side, sheet = _split(sheet, _SIDE_WIDTH)
        letter = lesson.letters[0]
        face = card(side.width, side.height, shape_icon(letter, 0, 0, 210), edge=_edge(lesson))
        beside = as_button(face.saying(shown[letter]).at(side.centre))

    cells = sheet.inset(70, 8).columns(len(shown))
    writings = [Writing(written, cell.x, baseline, space) for written, cell in zip(shown, cells)]
    if lesson.kind == "tones":
        given, writings = [each.bare.model() for each in writings], [each.marks for each in writings]
        guides = [each.guides(first=tone) for tone, each in enumerate(writings, 1)]
    else:
        given, guides = None, [each.guides() for each in writings]
    return _writing_page(
        lesson,
        1,
        _task(lesson, "看看{}怎么写", "kan4 kan5 {} zen3 me5 xie3"),
        beside,
        ruled_paper(sheet, _edge(lesson)),
        given,
        demonstration(writings, guides, space, rest=(sheet.right - 190, sheet.bottom - 48)),
        [_speaking(cell, said) for said, cell in zip(shown.values(), cells)],
    )


def _one_letter(lesson):
    """The model with its strokes' order, the paper beside it, and as many copies as there is room for."""
    letter = lesson.letters[0]
    baseline, space = ruling(_DESK, _PAIR_SPACE if len(letter) > 1 else None)
    model = Writing(letter, 0, baseline - _DESK.y, space)
    side, sheet = _split(_DESK, max(model.width + 0.95 * space, _SIDE_WIDTH))
    lines = grid(18 - side.width / 2, model.baseline, side.width - 36, space)
    face = card(side.width, side.height, lines, model.model(), model.guides()).saying(LETTERS[letter].name)
    count = min(4, int((sheet.width - 40) // (model.width + 0.45 * space)))
    copies = faint_copies([letter] * count, sheet.inset(20, 0), baseline, space)
    return [as_button(face.at(side.centre)), ruled_paper(sheet, _edge(lesson), space), copies, board(sheet)]


def _several(lesson):
    """Small models, and one large copy of each that shows its strokes' order."""
    side, sheet = _split(_DESK, _SIDE_WIDTH)
    stretch, (baseline, space) = sheet.inset(24, 0), ruling(sheet)
    if lesson.kind == "tones":
        cells, copies = side.cells(2, 2, gap=14), []
        faces = [model_card(*toned, cells[0].width, cells[0].height) for toned in _written(lesson).items()]
        for tone, cell in enumerate(stretch.columns(4), 1):
            mark = lone_mark(tone, cell.x, baseline - 1.44 * space, 1.1 * space)
            copies += [Writing(lesson.letters[0], cell.x, baseline, space).faint(), mark.faint()]
            copies += mark.guides(first=tone)
    else:
        cells = side.rows(len(lesson.letters), gap=14)
        faces = [pictured_card(letter, cells[0].width, cells[0].height) for letter in lesson.letters]
        copies = faint_copies(lesson.letters, stretch, baseline, space, guided=len(cells))
    models = [as_button(face.at(cell.centre)) for face, cell in zip(faces, cells)]
    return [models, ruled_paper(sheet, _edge(lesson)), copies, board(sheet)]


def _tracing(lesson):
    content = _one_letter(lesson) if len(_written(lesson)) == 1 else _several(lesson)
    hanzi, numbered = "从绿点开始描{}", "cong2 lü4 dian3 kai1 shi3 miao2 {}"
    if lesson.letters[0] in _DOTTED:
        hanzi, numbered = f"{hanzi}，圆点涂一涂", f"{numbered} yuan2 dian3 tu2 yi5 tu2"
    return _writing_page(lesson, 2, _task(lesson, hanzi, numbered), content, _TOOLS)


def modules():
    for lesson in MENU_LESSONS:
        yield from (_chooser(lesson), _watching(lesson), _tracing(lesson))
