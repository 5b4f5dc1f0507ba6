"""Scenes in which tones are told apart."""

from ...curriculum import TONE_NAMES, WORDS
from ...kit.cards import as_button, card, picture_card, slot
from ...kit.letters import road, tone_course, tone_mark
from ...kit.palette import AMBER, BROWN, FINAL, INITIAL, PICTURE_EDGE, WHITE, darken, lighten
from ...kit.phrases import phrase
from ...kit.pieces import group, picture, shape
from ...kit.pinyin import TONES
from ...kit.shapes import centred_rect, ellipse, line, path, path_data, rect
from ...kit.text import text, text_width
from .parts import (
    COLOURS, SIDE_TRAY, WOOD, Scene, across, knoll, lower_row, middle_space, piece, pile, reach, short_letter_tile,
    speaking, target, tray
)

_GRASS = "#86cb62"


def _hill(tone):
    """The road of a tone, with a car setting out on it. It says the tone's name: the vowel would be the answer."""
    course = tone_course(tone, 0, -66, 250, 130)
    ridge = course.points(24)
    flanks = f"C156 {ridge[-1][1]:.0f} 136 130 170 170H-170C-136 130 -156 {ridge[0][1]:.0f} -125 {ridge[0][1]:.0f}Z"
    slope = path(path_data("M", ridge[0]) + path_data("L", ridge[1:]) + flanks, _GRASS)
    car = group(picture("automobile", 84).mirrored().at(0, -44))
    start = car.at(course.point(0.14)).but(rotation=course.heading(0.14))
    flowers = [picture("blossom", size).at(x, y) for x, y, size in ((-112, 130, 34), (110, 96, 28), (124, 146, 24))]
    return group(shape(slope), flowers, road(course, 30), start).sized(320, 350).saying(TONE_NAMES[tone])


def _roads(_row):
    pitch, size = 332, (136, 112)
    left, middle, right = across(3, pitch)
    spots = {1: middle, 2: right, 3: left}
    hills = [as_button(_hill(tone).at(x, 310), halo=False) for tone, x in spots.items()]
    targets = [target((x, 412), reach(pitch, size[0]), 210, 0, look=slot(*size)) for x in spots.values()]
    cards = [short_letter_tile(f"o{tone}", *size, lighten(FINAL, 0.4)) for tone in spots]
    shelf, faces = lower_row(cards, list(spots.values()), gap=90)
    task = phrase("看声调，把卡片拖到小路下面", "kan4 sheng1 diao4 ba3 ka3 pian4 tuo1 dao4 xiao3 lu4 xia4 mian4")
    return Scene(task, [knoll(_GRASS), hills, shelf], targets, list(map(piece, faces)))


def _mark(tone, width, height):
    """Opaque all over, or a pile's shadows would add up."""
    tag = shape(centred_rect(width - 3, height - 3, WHITE, 0.2 * height, stroke=AMBER, width=3))
    return group(tag, tone_mark(tone, min(0.9 * width, 1.15 * height)))


def _sailing_boat(colour):
    sail = "M-92 -166H92Q116 -14 96 134H-96Q-116 -14 -92 -166Z"
    return shape(
        ellipse(0, 168, 116, 10, "#ffffff90"),
        line("M0 -176V150", BROWN, 8),
        path(sail, WHITE, stroke=lighten(colour, 0.3), width=4),
        line("M-98 -166H98", BROWN, 7),
        path("M-116 138Q0 150 116 138Q104 170 76 170H-76Q-104 170 -116 138Z", colour),
    )


def _sails(_row):
    pitch, y, size, space = 246, 312, (100, 64), 66
    words = [WORDS[hanzi] for hanzi in ("鼓", "书", "兔子", "狐狸")]
    spots = dict(zip((word.syllables[0].tone for word in words), across(4, pitch)))
    baseline = y + 120
    mark_y = baseline - space - 38
    setting = [
        [_sailing_boat(colour).at(x, y), middle_space(168, space).at(x, baseline), slot(*size).at(x, mark_y),
         text("u", 130, FINAL, bold=True).at(x, baseline), speaking(picture_card(word, 160, 128).at(x, y - 92))]
        for word, colour, x in zip(words, COLOURS, spots.values())
    ]
    targets = [target((spots[tone], mark_y), reach(pitch, size[0]), 130, 90) for tone in TONES]
    marks = [_mark(tone, *size).sized(*size).saying(f"{TONE_NAMES[tone].stem}_-_u{tone}") for tone in TONES]
    shelf, faces = lower_row(marks, [spots[tone] for tone in TONES], gap=70)
    task = phrase("听一听，给{}戴上声调帽", "ting1 yi5 ting1 gei3 dai4 shang4 sheng1 diao4 mao4", "u")
    return Scene(task, [setting, shelf], targets, list(map(piece, faces)))


def _heading(tone, colour):
    name = TONE_NAMES[tone]
    way = road(tone_course(tone, -58, 0, 52, 24), 11)
    label = text(name.hanzi, 42).at(36, 15)
    return card(210, 58, way, label, edge=colour, fill=lighten(colour, 0.8)).saying(name)


_WINDOW = shape(rect(-96, -53, 90, 106, "#e2f1fc", 16))


def _bare_syllable(word, sound, hollow):
    """A card with the word's picture and the syllable without its mark, and the place of the mark on it."""
    size, middle = 68, 47
    written = text([(sound.initial, INITIAL), (sound.final, FINAL)], size, bold=True)
    mark = (middle + (written.width - text_width(sound.final, size, bold=True)) / 2, -27)
    content = (_WINDOW, picture(word, 80).at(-51, 0), hollow.at(mark), written.at(middle, 41))
    return card(210, 124, content, edge=PICTURE_EDGE).saying(f"{sound.stem}_-_{word.stem}"), mark


def _hanging_signs(row):
    pitch, rise, size = 234, 134, (58, 56)
    width, height = reach(pitch, size[0]), reach(rise, size[1])
    columns = ("鸽子 哭 咖啡", "河马 狐狸 图", "鼓 卡车 土豆", "裤子 兔子 爸爸")
    setting, targets = [shape(line("M164 134H1144M178 126V640M1130 126V640", darken(WOOD, 0.1), 10))], []
    for tone, words, colour, x in zip(TONES, columns, COLOURS, across(4, pitch)):
        x += 14
        setting += [shape(line(f"M{x - 70} 134V540M{x + 70} 134V540", BROWN, 4))]
        setting += [as_button(_heading(tone, colour).at(x, 176))]
        for index, word in enumerate(WORDS[hanzi] for hanzi in words.split()):
            y, sound = 276 + rise * index, word.syllables[0]
            face, (dx, dy) = _bare_syllable(word, sound, slot(*size))
            setting.append(as_button(face.at(x, y)))
            targets.append(target((x + dx, y + dy), width, 10, height - 10, sound.tone, middle=x))
    box = SIDE_TRAY._replace(left=36, right=146)
    piles = [
        pile(_mark(tone, *size).sized(*size).saying(TONE_NAMES[tone]).at(cell.centre), tone, row.pieces // 4)
        for tone, cell in zip((3, 1, 4, 2), box.inset(10).rows(4))
    ]
    task = phrase("听一听，给音节标上声调", "ting1 yi5 ting1 gei3 yin1 jie2 biao1 shang4 sheng1 diao4")
    return Scene(task, [setting, tray(box)], targets, sum(piles, []))


SCENES = {(3, 1): _roads, (9, 1): _sails, (26, 2): _hanging_signs}
