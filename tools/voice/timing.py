"""How an utterance is said: the length and melody of each syllable, from its stem alone.

The recordings are fitted to this plan, never the other way round, so pages can be timed without them.
"""

from typing import NamedTuple

from .syllables import ASPIRATED, HUMMED, NEUTRAL, UNASPIRATED, Syllable, VoiceError, parse

PAUSE = "-"
PAUSE_SECONDS = 0.25
# A word of two syllables has to fit an animation segment of 20 frames.
LONGEST_WORD = 0.79

# Seconds from the start of a consonant to the voice. The long puff of p t k q ch c is all that tells them from
# b d g j zh z.
_CONSONANT = {
    "b": 0.015, "d": 0.015, "g": 0.03, "j": 0.06, "zh": 0.045, "z": 0.055,
    "p": 0.09, "t": 0.09, "k": 0.095, "q": 0.13, "ch": 0.12, "c": 0.12,
    "f": 0.1, "h": 0.09, "x": 0.13, "sh": 0.13, "s": 0.13,
}
_CLOSURE = 0.04  # the silence before a stop inside a phrase
_HUM = 0.04

# Seconds of voice.
_ALONE = {1: 0.42, 2: 0.42, 3: 0.55, 4: 0.34, NEUTRAL: 0.2}
_ENDING = {1: 0.35, 2: 0.35, 3: 0.44, 4: 0.29, NEUTRAL: 0.17}
_INSIDE = {1: 0.23, 2: 0.24, 3: 0.23, 4: 0.22, NEUTRAL: 0.13}

# Melodies, as (share of the voice, semitones from the first tone).
_FULL_TONE = {
    1: ((0, 0), (1, 0)),
    2: ((0, -6.5), (0.25, -7), (0.6, -4.5), (1, 0.5)),
    3: ((0, -7.5), (0.35, -11), (0.55, -11), (1, -4)),
    4: ((0, 1), (0.2, 1), (0.85, -9), (1, -10)),
}
_INSIDE_TONE = _FULL_TONE | {3: ((0, -7.5), (0.6, -11), (1, -11)), 4: ((0, 1), (0.2, 1), (1, -6))}
_NEUTRAL_AFTER = {1: (-4, -8), 2: (-2, -6), 3: (-6, -3.5), 4: (-8, -10), NEUTRAL: (-7, -9)}
# A speaker's high notes sink through a phrase while the low ones stay; this much of the range goes with each syllable.
_SINKING, _MOST_SINKING = 0.03, 0.18
_LOWEST = -11


class Beat(NamedTuple):
    """One syllable as it is said in its place. Lengths are seconds."""

    syllable: Syllable
    tone: int
    silence: float
    consonant: float
    voice: float
    melody: tuple
    ends_phrase: bool

    @property
    def seconds(self):
        return self.silence + self.consonant + self.voice


def seconds(stem):
    """The length of /speech/`stem`.ogg, which the build holds the file to. Raises VoiceError for a bad stem."""
    return round(sum(beat.seconds for beat in plan(stem)) + 0.001, 3)


def plan(stem):
    """The beats of `stem`: numbered pinyin joined by `_`, with `-` for a pause."""
    beats, phrase, pause = [], [], 0
    try:
        for word in [*stem.split("_"), PAUSE]:
            if word != PAUSE:
                phrase.append(parse(word))
            elif phrase:
                first, *rest = _phrase(phrase)
                beats += [first._replace(silence=pause), *rest]
                phrase, pause = [], PAUSE_SECONDS
            else:
                pause += PAUSE_SECONDS
    except VoiceError as error:
        raise VoiceError(f'cannot say "{stem}": {error}') from None
    if not beats:
        raise VoiceError(f'cannot say "{stem}": it has no syllable')
    return beats


def _phrase(syllables):
    tones = _spoken_tones([tone for _, tone in syllables])
    beats = []
    for place, ((syllable, _), tone) in enumerate(zip(syllables, tones)):
        last = place == len(tones) - 1
        voice = (_ALONE if len(tones) == 1 else _ENDING if last else _INSIDE)[tone]
        beats.append(Beat(
            syllable, tone,
            silence=_CLOSURE if place and syllable.initial in UNASPIRATED + ASPIRATED else 0,
            consonant=_CONSONANT.get(syllable.initial, 0),
            voice=voice + (_HUM if syllable.initial in HUMMED else 0),
            melody=_melody(tones, place),
            ends_phrase=last))
    return _hurried(beats, LONGEST_WORD) if len(beats) == 2 else beats


def _spoken_tones(tones):
    """A third tone before another is said as a second."""
    return [2 if (tone, following) == (3, 3) else tone for tone, following in zip(tones, [*tones[1:], None])]


def _melody(tones, place):
    tone = tones[place]
    if tone == NEUTRAL:
        points = enumerate(_NEUTRAL_AFTER[tones[place - 1] if place else 1])
    else:
        points = (_FULL_TONE if place == len(tones) - 1 else _INSIDE_TONE)[tone]
    sunk = min(_MOST_SINKING, _SINKING * place)
    return tuple((share, pitch - sunk * (pitch - _LOWEST)) for share, pitch in points)


def _hurried(beats, longest):
    pace = min(1, longest / sum(beat.seconds for beat in beats))
    return [beat._replace(silence=beat.silence * pace, consonant=beat.consonant * pace, voice=beat.voice * pace)
            for beat in beats]
