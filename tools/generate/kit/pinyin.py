"""Syllables, spelled and taken apart by the rules that schools teach."""

import re
import unicodedata
from dataclasses import dataclass, replace

INITIALS = tuple("zh ch sh b p m f d t n l g k h j q x r z c s y w".split())
VOWELS = tuple("aoeiuü")
TONES = (1, 2, 3, 4)
NEUTRAL = 5

_WHOLE = frozenset("zhi chi shi ri zi ci si yi wu yu ye yue yuan yin yun ying".split())
_TAKE_THE_DOTS = ("j", "q", "x", "y")
_COMBINING_MARKS = "\u0304\u0301\u030c\u0300"
_NUMBERED = re.compile(f"({'|'.join(INITIALS)})?([aoeiuü]{{1,3}}(?:ng|n|r)?)([1-5])")


def mark(letters: str, tone: int) -> str:
    """Puts the tone mark on a, else on o or e, else on the last vowel: mark("liu", 4) is "liù"."""
    if tone == NEUTRAL:
        return letters
    vowels = [index for index, letter in enumerate(letters) if letter in VOWELS]
    after = next((letters.index(vowel) for vowel in "aoe" if vowel in letters), vowels[-1]) + 1
    return unicodedata.normalize("NFC", letters[:after] + _COMBINING_MARKS[tone - 1] + letters[after:])


def unmark(letter: str) -> tuple[str, int]:
    """One written letter as its bare letter and its tone: unmark("ǚ") is ("ü", 3)."""
    parts = unicodedata.normalize("NFD", letter)
    if parts[-1] not in _COMBINING_MARKS:
        return letter, NEUTRAL
    return unicodedata.normalize("NFC", parts[:-1]), _COMBINING_MARKS.index(parts[-1]) + 1


@dataclass(frozen=True)
class Syllable:
    """A syllable as it is said: the final of jú is ü. Make one with `syllable`."""

    initial: str
    final: str
    tone: int

    def __str__(self) -> str:
        return self.text

    @property
    def drops_dots(self) -> bool:
        return self.initial in _TAKE_THE_DOTS and self.final.startswith("ü")

    @property
    def bare(self) -> str:
        """The spelling without its tone mark: "ju", "nü"."""
        return self.initial + (self.final.replace("ü", "u") if self.drops_dots else self.final)

    @property
    def text(self) -> str:
        """The spelling a child reads: "jú", "nǚ"."""
        return mark(self.bare, self.tone)

    @property
    def written_final(self) -> str:
        """What follows the initial in `text`: "ú" of jú."""
        return self.text[len(self.initial) :]

    @property
    def toned_final(self) -> "Syllable":
        """The final on its own, as it is shown and said in a blend: ǘ of jú."""
        return replace(self, initial="")

    @property
    def stem(self) -> str:
        """The name of its recording: "ju2", "nv3"."""
        return f"{self.bare.replace('ü', 'v')}{self.tone}"

    @property
    def is_whole(self) -> bool:
        """Whether it is read in one piece, never blended."""
        return self.bare in _WHOLE

    def with_tone(self, tone: int) -> "Syllable":
        return replace(self, tone=tone)

    @property
    def four_tones(self) -> tuple["Syllable", ...]:
        return tuple(self.with_tone(tone) for tone in TONES)

    @property
    def other_tones(self) -> tuple["Syllable", ...]:
        return tuple(other for other in self.four_tones if other != self)


def syllable(numbered: str) -> Syllable:
    """Reads numbered pinyin: "ma3", "ma5" (neutral), "lv4" or "lü4", "ju2" or "jü2"."""
    match = _NUMBERED.fullmatch(numbered.replace("v", "ü"))
    if not match:
        raise ValueError(f"not a numbered syllable: {numbered!r}")
    initial, final, tone = match.groups("")
    if initial in _TAKE_THE_DOTS and final.startswith("u"):
        final = "ü" + final[1:]
    return Syllable(initial, final, int(tone))


def syllables(numbered: str) -> tuple[Syllable, ...]:
    """Reads several, parted by spaces or, as in a stem, by underscores; pauses are left out."""
    return tuple(syllable(part) for part in numbered.replace("_", " ").split() if part != "-")
