"""What every colouring page is made of: areas, pots of paint and the brush."""

from typing import NamedTuple

from ...curriculum import TONE_NAMES
from ...kit.beats import Beats
from ...kit.cards import X_HEIGHT, as_item, panel
from ...kit.game import game_page
from ...kit.layout import Box, column
from ...kit.letters import tone_mark
from ...kit.palette import AMBER, CLEAR, CREAM, INK, SHADOW, WHITE, darken, lighten, translucent
from ...kit.phrases import phrase, pinyin_text
from ...kit.pieces import button, group, picture, shape, untouchable
from ...kit.shapes import ellipse, line, path, rect
from ...kit.text import key_text, text
from ...kit.timeline import clip, flipbook, key, layer
from ...rows import read_rows

ROWS = {row.lesson: row for row in read_rows("activities/colouring")}
OUTLINE = "#5f6b7a"
WOOD = "#d9a566"

_TRAY_X, _POT_WIDTH, _POT_HEIGHT = 96, 128, 126
# The brush trails the pointer by up to a frame, and a click that lands on it is lost.
_BRUSH_CLEARANCE = 22


class Paint(NamedTuple):
    """All are light enough to carry a label in INK."""

    colour: str
    name: object


RED = Paint("#ff6b5e", phrase("红色", "hong2 se4"))
ORANGE = Paint("#ffa53d", phrase("橙色", "cheng2 se4"))
YELLOW = Paint("#ffdb3d", phrase("黄色", "huang2 se4"))
GREEN = Paint("#8fd951", phrase("绿色", "lv4 se4"))
BLUE = Paint("#62c0fa", phrase("蓝色", "lan2 se4"))
PURPLE = Paint("#c19bf7", phrase("紫色", "zi3 se4"))
PINK = Paint("#ff94c2", phrase("粉色", "fen3 se4"))


class Area(NamedTuple):
    """`outline` is path data and `label` a placed piece that says itself, both about the area's origin `spot`.

    `look(colour)` draws the area, in WHITE before it is coloured.
    """

    spot: tuple
    outline: str
    label: object
    look: object
    key: int | None = None


def inked(data, colour, width=4):
    """A filled path with a colouring book's outline, which takes on the colour."""
    return path(data, colour, stroke=ink_for(colour), width=width, join="round")


def ink_for(colour):
    return OUTLINE if colour == WHITE else darken(colour, 0.3)


def group_numbers(row):
    """The number of each area's group, in the order of the areas."""
    return [number for number, size in enumerate(row.groupSizes, 1) for _ in range(size)]


def _area_clip(area, paints):
    looks = [area.look(colour) for colour in (WHITE, *(paint.colour for paint in paints))]
    over, down = ([shape(line(area.outline, AMBER, width, join="round")), area.label] for width in (8, 14))
    hit = shape(path(area.outline, CLEAR))
    speaking = button(area.label, over, down, hit, says=area.label)
    fills = layer(key(frame, look) for frame, look in enumerate(looks, 1))
    number = None if area.key is None else key_text(area.key).at(area.label.x, area.label.y)
    return clip(fills, speaking, number, frames=len(looks), stops=range(1, len(looks) + 1)).at(area.spot)


def ruled_letter(letter, width, space):
    """A letter on a four-line grid that shows on every paint; centred."""
    heights = [(row - 1.5) * space for row in range(4)]
    rules = shape(line([(-width / 2, y), (width / 2, y)], translucent(INK, 0.2), 1.5) for y in heights)
    label = pinyin_text(letter, round(space / X_HEIGHT), INK)
    return group(rules, label.at(0, space / 2)).saying(label)


def letter_tag(letter):
    return ruled_letter(letter, 64, 31)


def tone_tag(tone):
    name = TONE_NAMES[tone]
    return group(tone_mark(tone, 54, INK).at(0, -16), text(name.hanzi, 26).at(0, 36)).saying(name)


def _pot(paint, tag):
    colour = paint.colour
    jar = shape(
        ellipse(0, 57, 56, 7, SHADOW),
        path("M-55 -44H55L52 44Q51 60 34 60H-34Q-51 60 -52 44Z", colour),
        rect(-61, -56, 122, 20, darken(colour, 0.16), 10),
        ellipse(0, -54, 52, 9, lighten(colour, 0.3)),
        line("M-46 -24L-44 30", lighten(colour, 0.55), 5),
    )
    if tag is None:
        drop = shape(path("M0 -22C10 -6 21 6 21 20C21 46 -21 46 -21 20C-21 6 -10 -6 0 -22Z", lighten(colour, 0.6)))
        return as_item(group(jar, drop).sized(_POT_WIDTH, _POT_HEIGHT).saying(paint.name))
    sticker = shape(rect(-38, -43, 76, 100, WHITE, 12))
    return as_item(group(jar, sticker, tag.at(0, 7)).sized(_POT_WIDTH, _POT_HEIGHT).saying(tag))


def _pointing_hand(pots):
    """Taps each pot in turn as the page opens, and goes."""
    beats = Beats()
    hand = picture("backhand-index-pointing-left", 68)
    actor = beats.enter(hand.at(pots[0].x + 92, pots[0].y), "fade")
    for pot in pots:
        beats.move(actor, pot.x + 92, pot.y + 8, 8)
        for reach in (70, 88, 70, 92):
            beats.move(actor, pot.x + reach, pot.y + 8, 6)
    beats.leave(actor)
    return untouchable(beats.clip())


def _brush(colour):
    paths = shape(
        path("M44 -9L112 -6Q120 0 112 6L44 9Z", WOOD, stroke=darken(WOOD, 0.35), width=2),
        inked("M0 0C8 -6 12 -16 26 -15Q38 -14 40 -8V8Q38 14 26 15C12 16 8 6 0 0Z", colour, 2),
        rect(37, -10, 18, 20, "#c9d1d9", 3, stroke=OUTLINE, width=2),
    )
    return group(paths.at(_BRUSH_CLEARANCE, 0)).but(rotation=-48)


def colouring_page(row, task, paints, areas, *, tags=None, under=(), **options):
    """The page of a row. `tags` label the pots; `under` is what is drawn beneath the areas."""
    height = len(paints) * (_POT_HEIGHT + 12) + 18
    tray = Box(_TRAY_X - 78, 118, _TRAY_X + 78, 118 + height)
    pots = column(map(_pot, paints, tags or [None] * len(paints)), tray, gap=12)
    brush = flipbook(*map(_brush, (WHITE, *(paint.colour for paint in paints))))
    return game_page(
        row.lesson,
        row.game,
        "colouring",
        task,
        under,
        [_area_clip(area, paints).named(f"a{number}") for number, area in enumerate(areas, 1)],
        panel(tray.width, tray.height, WOOD, CREAM).at(tray.centre),
        [pot.named(f"color{number}") for number, pot in enumerate(pots, 1)],
        _pointing_hand(pots),
        brush.named("mcPen").at(tray.right, tray.bottom),
        **options,
    )
