"""The letters' strokes, in the order and direction that schools teach.

A space of the grid is 100 high: the four lines lie at y = -200, -100, 0 and 100. The paths are the middle of a pen
that is PEN wide, so a letter that fills the middle space runs from -91 to -9.
"""

from dataclasses import dataclass, replace

from .pinyin import NEUTRAL, VOWELS, unmark
from .strokes import Stroke

SPACE = 100
PEN = 17
BADGE_RADIUS = 12

_LETTER_GAP, _WORD_GAP = 42, 50


@dataclass(frozen=True)
class Step:
    """One stroke of a letter, with the places beside it for its number and its arrow."""

    stroke: Stroke
    badge: tuple
    arrow: Stroke | None = None
    kind: str = "line"  # or "dot", or "mark" for a tone mark
    in_final: bool = False

    def moved(self, dx, dy=0):
        badge = (self.badge[0] + dx, self.badge[1] + dy)
        arrow = self.arrow and self.arrow.placed(dx, dy)
        return replace(self, stroke=self.stroke.placed(dx, dy), badge=badge, arrow=arrow)


def _line(course, badge, arrow, kind="line"):
    return Step(Stroke.parse(course), badge, Stroke.parse(arrow), kind)


def _down(x, top, side, end=None):
    """A stroke that starts straight down, with its guide on the left (-1) or the right (1)."""
    beside = x + 24 * side
    return _line(f"M{x} {top} {end or f'L{x} -9'}", (beside, top + 4), f"M{beside} {top + 23} L{beside} {top + 58}")


def _dot(x, y, side):
    return Step(Stroke.parse(f"M{x} {y - 0.3} L{x} {y + 0.3}"), (x + 27 * side, y), kind="dot")


_OVER_THE_TOP = ((78, -116), "M59 -111 C32 -116 6 -109 -10 -88")
_ROUND_TO_THE_RIGHT = ((30, -115), "M49 -112 C70 -110 88 -97 96 -78")
_LEFT_BOWL = _line(
    "M76 -70 C70 -83 57 -91 40 -91 C16 -91 0 -73 0 -50 C0 -27 16 -9 40 -9 C57 -9 70 -17 76 -30",
    (54, -115),
    "M35 -112 C14 -110 -6 -98 -16 -78",
)
_RIGHT_BOWL = _line(
    "M2 -68 C9 -82 22 -91 39 -91 C63 -91 79 -73 79 -50 C79 -27 63 -9 39 -9 C22 -9 9 -18 2 -32", *_ROUND_TO_THE_RIGHT
)
_ARCH = _line("M1 -62 C7 -80 21 -91 39 -91 C58 -91 69 -80 69 -59 L69 -9", (30, -115), "M49 -111 C70 -108 85 -95 89 -74")
_TALL_STEM, _SHORT_STEM = _down(0, -172, -1), _down(0, -91, -1)
_U = (_down(0, -91, -1, "L0 -41 C0 -20 11 -9 30 -9 C48 -9 62 -20 68 -38"), _down(69, -91, 1))
_CROSSBAR = _line("M0 -91 L58 -91", (-24, -91), "M-22 -70 L9 -70")

# Each letter's width and steps.
_LETTERS = {
    "a": (90, _line(_LEFT_BOWL.stroke.data, *_OVER_THE_TOP), _down(77, -91, 1, "L77 -29 C77 -16 82 -9 94 -9")),
    "o": (
        82,
        _line(
            "M41 -91 C17 -91 0 -73 0 -50 C0 -27 17 -9 41 -9 C65 -9 82 -27 82 -50 C82 -73 65 -91 41 -91",
            (14, -110),
            "M-2 -97 C-16 -85 -23 -66 -21 -44",
        ),
    ),
    "e": (
        78,
        _line(
            "M2 -52 L78 -52 C78 -75 63 -91 40 -91 C17 -91 0 -73 0 -50 C0 -26 17 -9 42 -9 C55 -9 66 -14 74 -23",
            (-24, -52),
            "M20 -34 L53 -34",
        ),
    ),
    "i": (0, _SHORT_STEM, _dot(0, -132, -1)),
    "u": (69, *_U),
    "ü": (69, *_U, _dot(14, -126, -1), _dot(55, -126, 1)),
    "y": (
        76,
        _line("M0 -91 L41 -9", (-24, -84), "M-15 -67 L2 -33"),
        _line("M78 -91 L6 72", (102, -84), "M93 -67 L76 -29"),
    ),
    "w": (
        120,
        _line("M0 -91 L29 -9 L60 -91", (-24, -86), "M-16 -68 L-3 -32"),
        _line("M60 -91 L91 -9 L120 -91", (75, -117), "M81 -99 L90 -70"),
    ),
    "b": (79, _TALL_STEM, _RIGHT_BOWL),
    "p": (79, _down(0, -91, -1, "L0 72"), _RIGHT_BOWL),
    "m": (
        120,
        _SHORT_STEM,
        _line(
            "M1 -64 C6 -81 18 -91 33 -91 C50 -91 60 -81 60 -61 L60 -9", (11, -115), "M28 -113 C40 -114 50 -111 58 -105"
        ),
        _line(
            "M61 -64 C66 -81 78 -91 93 -91 C110 -91 120 -81 120 -61 L120 -9",
            (83, -115),
            "M101 -111 C122 -108 137 -95 140 -74",
        ),
    ),
    "f": (
        58,
        _line(
            "M71 -162 C66 -169 59 -172 51 -172 C35 -172 26 -162 26 -144 L26 -9",
            (93, -174),
            "M70 -189 C40 -200 10 -184 6 -150",
        ),
        _CROSSBAR,
    ),
    "d": (77, _LEFT_BOWL, _down(77, -172, 1)),
    "t": (
        62,
        _line("M25 -146 L25 -35 C25 -18 33 -9 47 -9 C54 -9 60 -12 65 -17", (49, -156), "M49 -138 L49 -108"),
        _CROSSBAR,
    ),
    "n": (69, _SHORT_STEM, _ARCH),
    "l": (0, _TALL_STEM),
    "g": (77, _LEFT_BOWL, _down(77, -91, 1, "L77 32 C77 58 62 72 39 72 C25 72 13 67 6 56")),
    "k": (62, _TALL_STEM, _line("M60 -91 L7 -53 L64 -9", (62, -117), "M45 -105 L21 -88")),
    "h": (69, _TALL_STEM, _ARCH),
    "j": (20, _down(20, -91, 1, "L20 44 C20 62 11 72 -4 72 C-12 72 -19 69 -24 63"), _dot(20, -132, 1)),
    "q": (77, _LEFT_BOWL, _down(77, -91, 1, "L77 72")),
    "x": (
        70,
        _line("M0 -91 L70 -9", (-24, -87), "M-11 -72 L8 -50"),
        _line("M70 -91 L0 -9", (94, -87), "M81 -72 L62 -50"),
    ),
    "z": (68, _line("M2 -91 L67 -91 L0 -9 L69 -9", (0, -115), "M19 -113 L56 -113")),
    "c": (
        70,
        _line(
            "M71 -76 C64 -86 54 -91 41 -91 C17 -91 0 -73 0 -50 C0 -27 17 -9 41 -9 C54 -9 64 -14 71 -24",
            (70, -110),
            "M51 -112 C28 -115 6 -107 -9 -89",
        ),
    ),
    "s": (
        62,
        _line(
            "M58 -79 C52 -87 43 -91 31 -91 C15 -91 3 -83 3 -70 C3 -57 15 -54 31 -51"
            "C48 -47 62 -43 62 -30 C62 -17 49 -9 31 -9 C18 -9 7 -14 0 -23",
            (61, -111),
            "M42 -112 C20 -115 -2 -108 -13 -90",
        ),
    ),
    "r": (
        48,
        _SHORT_STEM,
        _line("M1 -58 C7 -79 21 -91 38 -91 C43 -91 48 -90 52 -88", (26, -36), "M28 -54 C33 -66 43 -70 58 -68"),
    ),
}

# About their own middle, and all written from left to right.
MARKS = {
    1: _line("M-25 0 L25 0", (-47, 0), "M-22 -19 L22 -19", "mark"),
    2: _line("M-18 14 L18 -14", (-42, 4), "M-27 -4 L2 -26", "mark"),
    3: _line("M-23 -13 L0 13 L23 -13", (-46, -13), "M-20 -34 L0 -13 L20 -34", "mark"),
    4: _line("M-18 -14 L18 14", (-40, -16), "M-2 -26 L27 -4", "mark"),
}


def _letter(letter, tone):
    width, *steps = _LETTERS[letter]
    if tone == NEUTRAL:
        return width, steps
    if letter == "i":
        # The mark takes the place of the dot, and is wider than the stem.
        width, steps = 28, [steps[0].moved(14)]
    return width, [*steps, MARKS[tone].moved(41 if letter == "a" else width / 2, -167 if letter == "ü" else -144)]


def spell(text):
    """The width of marked pinyin and its steps, centred on x = 0; a syllable's tone mark follows all its letters."""
    steps, left = [], 0
    for part in text.split():
        own, in_final = [], False
        for letter, tone in map(unmark, part):
            in_final = in_final or letter in VOWELS
            width, letter_steps = _letter(letter, tone)
            own += [replace(step.moved(left), in_final=in_final) for step in letter_steps]
            left += width + _LETTER_GAP
        steps += sorted(own, key=lambda step: step.kind == "mark")
        left += _WORD_GAP
    width = left - _LETTER_GAP - _WORD_GAP
    return width + PEN, [step.moved(-width / 2) for step in steps]
