"""Text, placed by its baseline and measured, so that it can be made to fit."""

import unicodedata

from .palette import INK
from .pieces import Drawing, Piece

# Shares of the font size: how far pinyin with a tone mark rises above the baseline, and g or y sinks below it.
ASCENT, DESCENT = 0.82, 0.25

# Andika's advances in hundredths of the font size; a marked letter advances like its bare one.
_LETTERS = "abcdefghijklmnopqrstuvwxyz0 ,.?!-"
_REGULAR = dict(zip(_LETTERS, (
    56, 56, 50, 58, 53, 37, 55, 57, 28, 29, 51, 28, 82, 58, 56, 57, 55, 43, 47, 41, 58, 52, 76, 53, 52, 51,
    59, 27, 32, 31, 51, 37, 42,
)))
_BOLD = dict(zip(_LETTERS, (
    61, 59, 50, 62, 54, 39, 58, 60, 31, 33, 56, 31, 86, 61, 57, 60, 59, 49, 51, 43, 61, 54, 77, 58, 54, 52,
    61, 27, 32, 35, 53, 38, 44,
)))


def is_character(sign):
    """True for what is set in Kai: characters, their punctuation and circled numbers."""
    return sign >= "\u2460"


def _runs(content, colour):
    return [(content, colour)] if isinstance(content, str) else list(content)


def text_width(content, size, bold=False):
    """The advance of a string, or of runs of (string, colour)."""
    advances = _BOLD if bold else _REGULAR
    signs = unicodedata.normalize("NFD", "".join(string for string, _ in _runs(content, None)))
    hundredths = sum(
        100 if is_character(sign) else advances.get("0" if sign.isdigit() else sign, 75)
        for sign in signs
        if not unicodedata.combining(sign)
    )
    return hundredths * size / 100


def fitted_size(content, size, width, bold=False):
    """The largest whole font size up to `size` at which the text is no wider than `width`."""
    return int(min(size, width / text_width(content, 1, bold)))


def _font_runs(runs):
    """The runs, cut where the font changes."""
    cut = []
    for string, colour in runs:
        for sign in string:
            style = {"font": "Kai" if is_character(sign) else "Andika", "color": colour}
            if cut and cut[-1] == {**cut[-1], **style}:
                cut[-1]["text"] += sign
            else:
                cut.append({"text": sign, **style})
    return cut


def text(content, size, colour=INK, *, bold=False, align="center", fit=None):
    """One line, with its origin on the baseline: a string, or runs of (string, colour).

    Characters are set in Kai and the rest in Andika. With `fit` the text shrinks until it is no wider than that.
    """
    if fit is not None:
        size = fitted_size(content, size, fit, bold)
    runs = _font_runs(_runs(content, colour))
    field = dict(runs[0]) if len(runs) == 1 else {"runs": runs}
    field.update(size=size, align=align, baseline=True)
    if bold:
        field["bold"] = True
    return Piece(Drawing({"text": field}), size=(text_width(content, size, bold), size * (ASCENT + DESCENT)))


def key_text(value):
    """The hidden text `txt` that a game compares to judge an answer."""
    return text(str(value), 12).named("txt").but(visible=False, mouse=False)
