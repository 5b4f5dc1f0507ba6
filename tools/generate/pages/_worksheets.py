"""Drawing boards on which syllables are joined, copied and given their tones."""

from functools import partial

from ..curriculum import LETTERS
from ..kit.buttons import speaker_button
from ..kit.cards import ARROW, DOT, as_button, card
from ..kit.layout import Box, row, shuffled
from ..kit.letters import Writing
from ..kit.palette import CREAM, FAINT, FINAL, GREEN, INITIAL, PICTURE_EDGE, SOFT_INK, darken
from ..kit.phrases import pinyin_text
from ..kit.pieces import picture, shape
from ..kit.pinyin import NEUTRAL, syllable
from ..kit.shapes import circle, line
from ..kit.strokes import Stroke
from ..kit.text import text
from ._paper import SHEET, board, faint_copies, lone_mark, paper, pictured_card, ruled_paper, ruling

_SPEAKER_ROOM = 74


def _spelt(whole, size):
    """Initial and final with a hyphen between. Apart from its initial, ü keeps its dots."""
    final = whole.toned_final.text
    return text(((whole.initial, INITIAL), ("-", SOFT_INK), (final, FINAL)), size, bold=True)


def _voiced(whole):
    """A syllable that is shown without a tone is said in the first."""
    return whole.with_tone(1) if whole.tone == NEUTRAL else whole


def _parts_said(whole):
    return [LETTERS[whole.initial].name.stem, _voiced(whole).toned_final.stem]


def _with_pauses(stems):
    return "_-_".join(stems)


def _dashes(start, end):
    course = Stroke((("M", (start,)), ("L", (end,))))
    return shape(line(course.data, FAINT, 12), line(course.dashes(8), darken(FAINT, 0.3), 2))


def joining(numbered, seeker, goal, seed):
    """Spelt-out syllables, each with the picture `seeker`, to be joined to the whole ones, each with a `goal`.

    The first line is there to trace, which shows what to do.
    """
    wholes = [syllable(each) for each in numbered.split()]
    sheet = SHEET.inset(_SPEAKER_ROOM, 0)
    bands = sheet.inset(14, 16).rows(len(wholes), gap=12)
    height, starts, ends, content = min(bands[0].height - 4, 128), {}, {}, []
    for band, left, right in zip(bands, wholes, shuffled(wholes, seed, deranged=True)):
        starts[left], ends[right] = (band.left + 296, band.y), (band.right - 266, band.y)
        spelt = card(284, height, _spelt(left, 70).at(-44, 21), picture(seeker, 72).mirrored().at(94, 0))
        whole = card(254, height, picture(goal, 68).at(-77, 0), pinyin_text(right, 72).at(38, 21), edge=PICTURE_EDGE)
        content += [
            spelt.at(band.left + 146, band.y),
            whole.at(band.right - 131, band.y),
            shape(circle(0, 0, 12, CREAM), circle(0, 0, 9, GREEN)).at(starts[left]),
            DOT.at(ends[right]),
            speaker_button(_with_pauses(_parts_said(left)), 32).at(sheet.left - 44, band.y),
            speaker_button(right, 32).at(sheet.right + 44, band.y),
        ]
    return [paper(sheet, CREAM), _dashes(starts[wholes[0]], ends[wholes[0]]), content, board(sheet)]


def _copybook(faces, copies):
    """Speaking cards, each above its own stretch of one grid.

    `faces` make the cards from their size, `copies` what is to be traced from the stretch, its baseline and space.
    """
    cards, sheet = SHEET.rows(148, 322, gap=14)
    cells = cards.columns(len(faces), gap=16)
    content = [ruled_paper(sheet)]
    for cell, face, copy in zip(cells, faces, copies):
        content += [as_button(face(cell.width, cell.height).at(cell.centre)), copy(cell.inset(12, 0), *ruling(sheet))]
    borders = (line([(cell.left - 8, sheet.top + 4), (cell.left - 8, sheet.bottom - 4)], PICTURE_EDGE, 2)
               for cell in cells[1:])
    return [content, shape(borders), board(sheet)]


def letter_tracing(letters):
    faces = [partial(pictured_card, letter) for letter in letters]
    return _copybook(faces, [partial(faint_copies, [letter] * 2, guided=1) for letter in letters])


def _blend_card(whole, word, width, height):
    size = 74 if word else 60
    parts = [_spelt(whole, size), ARROW.scaled(0.6), pinyin_text(whole.text, size), word and picture(word, 108)]
    placed = row(filter(None, parts), Box(-width / 2, 0, width / 2, 0), gap=size / 4)
    # Texts stand on their baseline; the arrow and the picture are centred.
    lowered = [piece.moved(0, 0 if index % 2 else 0.26 * size) for index, piece in enumerate(placed)]
    said = [*_parts_said(whole), _voiced(whole).stem, *([word.stem] if word else [])]
    return card(width, height, lowered).saying(_with_pauses(said))


def _blend_copy(whole, stretch, baseline, space):
    """One to trace and, where there is room, a blank place for the child's own."""
    if stretch.width > 2 * Writing(whole.text, space=space).width + space / 2:
        stretch = stretch.inset(10, 0).columns(2)[0]
    return faint_copies([whole.text], stretch, baseline, space)


def copying(words):
    """{syllable: a word that holds it, or None}, each spelt out and whole above its copy."""
    wholes = [syllable(numbered) for numbered in words]
    faces = [partial(_blend_card, whole, word) for whole, word in zip(wholes, words.values())]
    return _copybook(faces, [partial(_blend_copy, whole) for whole in wholes])


def tone_marking(vowels, initial=""):
    """A strip of four for each vowel, whose tone marks are left to write."""
    strips = SHEET._replace(left=SHEET.left + _SPEAKER_ROOM, bottom=SHEET.bottom + 4).rows(len(vowels), gap=12)
    content = []
    for vowel, strip in zip(vowels, strips):
        baseline, space = ruling(strip, (strip.height - 20) / 3)
        cells, size = strip.inset(20, 0).columns(5 if initial else 4), round(space / 0.51)
        content.append(ruled_paper(strip, space=space))
        content.append(pinyin_text(initial, size).at(cells[0].x, baseline) if initial else None)
        for tone, cell in enumerate(cells[-4:], 1):
            mark = lone_mark(tone, cell.x, baseline - 1.5 * space, 2 * space)
            content += [pinyin_text(vowel, size).at(cell.x, baseline), mark.faint()]
        said = [toned.stem for toned in syllable(f"{initial}{vowel}1").four_tones]
        content.append(speaker_button(_with_pauses(said), 32).at(strip.left - 44, strip.y))
    return [content, board(*strips)]
