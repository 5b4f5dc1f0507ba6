"""Pinyin as the child sees it, and sentences that tie characters, pinyin and speech together."""

import re
from dataclasses import dataclass
from itertools import pairwise
from typing import NamedTuple

from ..curriculum import LETTERS
from .palette import FINAL, INITIAL, SOFT_INK, WHOLE
from .pieces import group
from .pinyin import INITIALS, NEUTRAL, Syllable, syllable, syllables, unmark
from .text import text

_PAUSE = "-"
# Kai centres its punctuation; school books print it at the left of a full-width space, which `_column` imitates.
_PUNCTUATION = {"，": ",", "、": ",", "：": ":", "？": "?", "！": "!", "。": ""}


class Spelling(NamedTuple):
    runs: tuple  # of (string, colour)
    stem: str | None

    @property
    def text(self):
        return "".join(string for string, _ in self.runs)


def _split_runs(written):
    initial = next((initial for initial in INITIALS if written.startswith(initial)), "")
    return tuple(run for run in ((initial, INITIAL), (written[len(initial) :], FINAL)) if run[0])


def spelling(what, colour=None):
    """The coloured runs and the stem of a letter ("zh"), a syllable ("ma3", "mǎ", a Syllable) or a word.

    A syllable without a tone ("ba") has no stem. `colour` replaces the blue and red.
    """
    if hasattr(what, "syllables"):
        runs = [run for part in what.syllables for run in (*spelling(part, colour).runs, (" ", colour or FINAL))]
        return Spelling(tuple(runs[:-1]), what.stem)
    if isinstance(what, str) and what[-1].isdigit():
        what = syllable(what)
    elif isinstance(what, str):
        letters, tones = zip(*map(unmark, what))
        if min(tones) != NEUTRAL:
            what = syllable(f"{''.join(letters)}{min(tones)}")
    if isinstance(what, Syllable):
        runs, stem = ((what.text, WHOLE),) if what.is_whole else _split_runs(what.text), what.stem
    else:
        runs, stem = _split_runs(what), LETTERS[what].name.stem if what in LETTERS else None
    return Spelling(tuple((string, colour or own) for string, own in runs), stem)


def pinyin_text(what, size, colour=None, fit=None):
    """Bold pinyin of anything that `spelling` takes, centred on its baseline."""
    spelt = spelling(what, colour)
    return text(spelt.runs, size, bold=True, fit=fit).saying(spelt.stem)


class Character(NamedTuple):
    hanzi: str
    syllable: Syllable


@dataclass(frozen=True)
class Sentence:
    parts: tuple  # Characters, Spellings and punctuation marks

    @property
    def stem(self):
        """Punctuation is a pause, and so is the step to and from a letter, which would else be lost in the flow."""
        stems = []
        for part in self.parts:
            if isinstance(part, Character):
                stems.append(part.syllable.stem)
            else:
                stems += [_PAUSE, part.stem, _PAUSE] if isinstance(part, Spelling) else [_PAUSE]
        return re.sub(r"(_-)+", "_-", "_".join(stems)).strip("_-")


def _characters(word):
    return [Character(*pair) for pair in zip(word.hanzi, word.syllables, strict=True)]


def phrase(hanzi, numbered, *inserts):
    """A sentence: phrase("哪一个是{}？", "na3 yi2 ge4 shi4", "a2").

    `numbered` has one syllable for each character. Each {} takes an insert: a letter or a syllable, shown as large
    pinyin, or a word, shown as characters.
    """
    signs = re.findall(r"\{\}|\S", hanzi)
    spoken, inserts = list(syllables(numbered)), list(inserts)
    if (len(spoken), len(inserts)) != (sum(s != "{}" and s not in _PUNCTUATION for s in signs), signs.count("{}")):
        raise ValueError(f"{hanzi} does not match {numbered!r} with {len(inserts)} inserts")
    parts = []
    for sign in signs:
        if sign == "{}":
            insert = inserts.pop(0)
            parts += _characters(insert) if hasattr(insert, "hanzi") else [spelling(insert)]
        else:
            parts.append(_PUNCTUATION[sign] if sign in _PUNCTUATION else Character(sign, spoken.pop(0)))
    return Sentence(tuple(parts))


def _reading(character, size):
    return text(character.syllable.text, round(size * 0.55), SOFT_INK).at(0, -size * 0.36)


def _pitch(parts, size):
    """One step for all the characters of a sentence, just wide enough to part the longest neighbouring pinyin."""
    widths = [_reading(part, size).width if isinstance(part, Character) else 0 for part in parts]
    return max([size * 1.14, *((left + right) / 2 + size * 0.22 for left, right in pairwise(widths))])


def _column(part, size, pitch):
    """The width of one part of a sentence, and its texts about x = 0."""
    if isinstance(part, Character):
        return pitch, [_reading(part, size), text(part.hanzi, size).at(0, size * 0.8)]
    if isinstance(part, Spelling):
        letters = text(part.runs, round(size * 1.35), bold=True).at(0, size * 0.66)
        return letters.width + size * 0.44, [letters]
    return (size * 0.7, [text(part, size).at(-size * 0.2, size * 0.8)]) if part else (0, [])


def caption(said, size=40, fit=None):
    """A sentence or a word in characters of that size, each under its pinyin; centred, about twice `size` high."""
    parts = said.parts if isinstance(said, Sentence) else _characters(said)
    pitch = _pitch(parts, size)
    columns = [_column(part, size, pitch) for part in parts]
    total = sum(width for width, _ in columns)
    if fit is not None and total > fit:
        return caption(said, size - 1, fit)
    placed, left = [], -total / 2
    for width, texts in columns:
        placed += [piece.moved(left + width / 2, 0) for piece in texts]
        left += width
    return group(placed).sized(total, 2 * size).saying(said)
