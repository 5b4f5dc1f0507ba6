"""Cards. A card is only a face, centred on its origin; `as_button` and `as_item` make any face answer the pointer."""

from dataclasses import replace

from .palette import CLEAR, ORANGE, PICTURE_EDGE, SHADOW, SOFT_INK, SYLLABLE_EDGE, WHITE, YELLOW, lighten, translucent
from .phrases import pinyin_text, spelling
from .pieces import button, group, picture, shape
from .shapes import centred_rect, circle, line, rect
from .text import fitted_size, key_text, text

_PICTURE_TINT = "#e2f1fc"  # pictures have no outlines, and a white one would be lost on white
X_HEIGHT = 0.51
_PLACEMENT = ("x", "y", "scale", "name")


def _corner(width, height):
    return min(26, 0.2 * min(width, height))


def panel(width, height, edge=SYLLABLE_EDGE, fill=WHITE):
    """A blank card."""
    corner, rim = _corner(width, height), 4 if min(width, height) >= 90 else 3
    return shape(
        rect(-width / 2, -height / 2 + rim + 1, width, height, SHADOW, corner),
        centred_rect(width - rim, height - rim, fill, corner - rim / 2, stroke=edge, width=rim),
    ).sized(width, height)


def card(width, height, *content, edge=SYLLABLE_EDGE, fill=WHITE):
    """A card with any pieces on it."""
    return group(panel(width, height, edge, fill), content).sized(width, height)


def is_tall(what):
    """A tone mark above the dots of ü rises higher than any letter."""
    return any(sign in "ǖǘǚǜ" for sign in spelling(what).text)


def centred_pinyin(what, width, height, colour=None):
    """Pinyin as large as a card of that size allows; all of one height share a baseline, unless a ü is marked."""
    tall = is_tall(what)
    label = pinyin_text(what, round(height * (0.62 if tall else 0.72)), colour, fit=width - max(16, 0.16 * width))
    return label.at(0, label.height * (0.36 if tall else 0.26))


def syllable_card(what, width=180, height=124, *, colour=None, edge=SYLLABLE_EDGE, fill=WHITE):
    """The pinyin of a syllable or word (see `spelling`)."""
    label = centred_pinyin(what, width, height, colour)
    return card(width, height, label, edge=edge, fill=fill).saying(label)


def rules(width, space, rows=(-2, -1, 0, 1)):
    """The lines of the grid behind printed pinyin, with the origin in the middle of the baseline, which is row 0."""
    ends = {row: [(-width / 2, row * space), (width / 2, row * space)] for row in rows}
    return shape(line(ends[row], "#b5dcc0" if row else "#f0b1ab", 1 + space / 50) for row in rows)


def grid_space(what, width, height):
    """The distance between the lines of the grid on which that pinyin fills a box."""
    return fitted_size(spelling(what).runs, height / 3 / X_HEIGHT, width - 6, bold=True) * X_HEIGHT


def ruled_pinyin(what, width, height, colour=None):
    """Pinyin on a four-line grid of that size, centred."""
    space = grid_space(what, width, height)
    size = round(space / X_HEIGHT)
    label = pinyin_text(what, round(size * 0.92) if is_tall(what) else size, colour)
    return group(rules(width, space).at(0, space / 2), label.at(0, space / 2)).sized(width, height).saying(label)


def letter_card(what, width=150, height=170, *, colour=None, edge=None, fill=WHITE):
    """A letter ("b") or a marked vowel ("a3") on the four-line grid, edged in its own colour."""
    label = ruled_pinyin(what, width * 0.84, height * 0.8, colour)
    edge = edge or lighten(spelling(what, colour).runs[0][1], 0.4)
    return card(width, height, label, edge=edge, fill=fill).saying(label)


def _highlight(characters, place, count):
    size = characters.width / count
    patch = shape(centred_rect(size * 1.04, size * 1.1, lighten(YELLOW, 0.3), size / 4))
    return patch.at((place + 0.5 - count / 2) * size, characters.y - 0.37 * size)


def picture_face(word, width, height, *, hanzi=True, pinyin=None, marked=None):
    """The pieces of a `picture_card` without the card. `marked` is the place (from 0) of a character to highlight."""
    margin = max(8, 0.05 * min(width, height))
    room, bottom, lines = width - 2 * margin - 8, height / 2 - margin, []
    if hanzi:
        size = round(min(48, max(22, height * 0.15)))
        characters = text(word.hanzi, size, fit=room).at(0, bottom - 0.2 * size)
        lines += [None if marked is None else _highlight(characters, marked, len(word.hanzi)), characters]
        bottom -= 1.22 * size
    if pinyin:
        size = round(height * 0.19)
        lines.append(pinyin_text(word if pinyin is True else pinyin, size, fit=room).at(0, bottom - 0.28 * size))
        bottom -= 1.3 * size
    top = margin - height / 2
    corner = max(6, _corner(width, height) - margin)
    window = shape(rect(margin - width / 2, top, width - 2 * margin, bottom - top, _PICTURE_TINT, corner))
    image = picture(word, round(0.9 * min(width - 2 * margin, bottom - top))).at(0, (top + bottom) / 2)
    return [window, image, lines]


def picture_card(word, width=200, height=220, *, hanzi=True, pinyin=None, edge=PICTURE_EDGE):
    """A word's picture above its characters. `pinyin` adds a line: True for the word's, or any syllable or letter."""
    return card(width, height, picture_face(word, width, height, hanzi=hanzi, pinyin=pinyin), edge=edge).saying(word)


def _centred(face):
    return replace(face, props={name: value for name, value in face.props.items() if name not in _PLACEMENT})


def _in_place_of(face, piece):
    return replace(face, drawing=piece.drawing, props={k: v for k, v in face.props.items() if k in _PLACEMENT})


def as_button(face, *, silent=False, hand=True, halo=True):
    """A button in the face's place: hit over the face's whole size, lifted under the pointer, saying its stem.

    A face that is no card (a balloon, a bare picture) looks better without the `halo`.
    """
    (width, height), still = face.size, _centred(face)
    if not width or not height:
        raise ValueError("the face needs a size: use .sized(width, height)")
    # Without a halo only the change of size shows.
    growth = min(0.06, (10 if halo else 18) / max(width, height))

    def state(colour, scale):
        glow = shape(centred_rect(width + 12, height + 12, translucent(colour, 0.85), _corner(width, height) + 6))
        return [piece.scaled(scale) for piece in ([glow, still] if halo else [still])]

    over, down = state(YELLOW, 1 + growth), state(ORANGE, 1 - growth)
    made = button(still, over, down, shape(centred_rect(width, height)), says=None if silent else face.stem, hand=hand)
    return _in_place_of(face, made)


def as_item(face, *extras, key=None, silent=False, halo=True):
    """A clip in the face's place that holds the face as a hand-less button, then the extras and the key text `txt`."""
    inner = as_button(_centred(face), silent=silent, hand=False, halo=halo)
    return _in_place_of(face, group(inner, extras, None if key is None else key_text(key)))


def slot(width, height, colour=ORANGE):
    """The visible place to drop a piece: a pale hollow with a dotted rim."""
    corner = _corner(width, height)
    dots = []
    for length, across, turned in ((width, height, False), (height, width, True)):
        straight = length - 2 * corner
        count = max(1, round(straight / 15))
        for along in (straight * (step / count - 0.5) for step in range(count + 1)):
            dots += [(side, along) if turned else (along, side) for side in (3 - across / 2, across / 2 - 3)]
    bend = 0.29 * corner + 2
    dots += [(sx * (width / 2 - bend), sy * (height / 2 - bend)) for sx in (-1, 1) for sy in (-1, 1)]
    rim = line("".join(f"M{x:.0f} {y:.0f}h.1" for x, y in dots), colour, 6)
    hollow = centred_rect(width, height, lighten(colour, 0.9), corner)
    return shape(hollow, rim).sized(width, height)


def target(width, height, key=None):
    """An unseen clip of that size for the drop pass to find, with the key text `txt`."""
    return group(shape(centred_rect(width, height, CLEAR)), None if key is None else key_text(key)).sized(width, height)


DOT = shape(circle(0, 0, 12, WHITE), circle(0, 0, 9, ORANGE)).sized(24, 24)
PLUS = shape(line("M-16 0H16M0 -16V16", SOFT_INK, 9)).sized(42, 42)
ARROW = shape(line("M-28 0H26M8 -18L28 0L8 18", SOFT_INK, 9)).sized(66, 46)
