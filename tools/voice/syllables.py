"""The syllables of Mandarin, read from numbered pinyin (`ma3`, `lv4`, `zi5`)."""

from typing import NamedTuple

NEUTRAL = 5
UNASPIRATED = ("b", "d", "g", "j", "zh", "z")
ASPIRATED = ("p", "t", "k", "q", "ch", "c")
HISSED = ("f", "h", "x", "sh", "s")
HUMMED = ("m", "n", "l", "r")

_HARD = "a e ai ao ou an en ang eng u ua uo uai ui uan un uang ong"
_PALATAL = "i ia ie iao iu ian in iang ing v ve van vn iong"
_SIBILANT = "i a e ai ao ou an en ang eng u uo ui uan un ong"
_FINALS_AFTER = {
    "b": "a o ai ei ao an en ang eng i ie iao ian in ing u",
    "p": "a o ai ei ao ou an en ang eng i ie iao ian in ing u",
    "m": "a o e ai ei ao ou an en ang eng i ie iao iu ian in ing u",
    "f": "a o ei ou an en ang eng u",
    "d": "a e ai ei ao ou an en ang eng i ia ie iao iu ian ing u uo ui uan un ong",
    "t": "a e ai ao ou an ang eng i ie iao ian ing u uo ui uan un ong",
    "n": "a e ai ei ao ou an en ang eng i ie iao iu ian in iang ing u uo uan ong v ve",
    "l": "a o e ai ei ao ou an ang eng i ia ie iao iu ian in iang ing u uo uan un ong v ve",
    "g": _HARD + " ei",
    "k": _HARD + " ei",
    "h": _HARD + " ei",
    "j": _PALATAL,
    "q": _PALATAL,
    "x": _PALATAL,
    "zh": _HARD + " i ei",
    "ch": _HARD + " i",
    "sh": "i a e ai ei ao ou an en ang eng u ua uo uai ui uan un uang",
    "r": "i e ao ou an en ang eng u uo ui uan un ong",
    "z": _SIBILANT + " ei",
    "c": _SIBILANT,
    "s": _SIBILANT,
    # A final may be said by itself, as a teacher does.
    "": f"{_HARD} {_PALATAL} o ei er io ueng",
}
_WITH_Y_OR_W = {
    "yi": "i", "ya": "ia", "yo": "io", "ye": "ie", "yao": "iao", "you": "iu", "yan": "ian", "yin": "in",
    "yang": "iang", "ying": "ing", "yong": "iong", "yu": "v", "yue": "ve", "yuan": "van", "yun": "vn",
    "wu": "u", "wa": "ua", "wo": "uo", "wai": "uai", "wei": "ui", "wan": "uan", "wen": "un", "wang": "uang",
    "weng": "ueng",
}


class VoiceError(Exception):
    """Something cannot be spoken or played; the message says what and why."""


class Syllable(NamedTuple):
    """A syllable by its sounds, not its spelling: `yu` is ("", "v") and `ju` is ("j", "v")."""

    initial: str
    final: str

    def __str__(self):
        return self.initial + self.final


def _spellings():
    spellings = {spelling: Syllable("", final) for spelling, final in _WITH_Y_OR_W.items()}
    for initial, finals in _FINALS_AFTER.items():
        for final in finals.split():
            spellings[initial + final] = Syllable(initial, final)
            if initial in ("j", "q", "x"):
                spellings[initial + final.replace("v", "u")] = Syllable(initial, final)
    return spellings


SYLLABLES = _spellings()


def parse(numbered):
    """The syllable and the tone (1 to 5) that `numbered` spells."""
    spelling, tone = numbered[:-1], numbered[-1:]
    if tone not in ("1", "2", "3", "4", "5"):
        raise VoiceError(f'"{numbered}" does not end in a tone number (1 to 4, or 5 for the neutral tone)')
    if spelling not in SYLLABLES:
        raise VoiceError(f'"{numbered}" is not a Mandarin syllable (ü is written v)')
    return SYLLABLES[spelling], int(tone)
