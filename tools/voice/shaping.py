"""Fitting a recorded syllable to a beat: its lengths, its melody and its loudness."""

import itertools

from . import audio, pitch, praat, recordings
from .syllables import NEUTRAL

FIRST_TONE_HERTZ = 165
# A syllable inside a phrase runs on this long beneath the next, so that the voice does not break between them.
OVERLAP = 0.015

_VOICE_DECIBELS, _NEUTRAL_DECIBELS, _PEAK_DECIBELS = -17, -21, -3
_MOST_LIFT = 8  # decibels
_LONGEST_BURST, _CUT = 0.06, 0.004
_STEP = 0.001  # between two points of a tier that stand for a jump


def shape(beats):
    """The sound of each of `beats`, from its consonant to the end of its voice, as PCM."""
    by_syllable = {}
    for beat in beats:
        by_syllable.setdefault(beat.syllable, []).append(beat)
    takes = recordings.takes(by_syllable)
    jobs = [(_evened(takes[syllable]), takes[syllable].voice, [_reshaping(takes[syllable], beat) for beat in variants])
            for syllable, variants in by_syllable.items()]
    return {beat: audio.to_pcm(_finished(samples, takes[syllable], beat))
            for (syllable, variants), sounds in zip(by_syllable.items(), praat.reshape(jobs))
            for beat, samples in zip(variants, sounds)}


def _evened(take):
    """The speaker trails off, just where a tone's rise has to be heard. Only voice is lifted, never the noise."""
    loud = pitch.loudest(take.voice)
    fading = itertools.dropwhile(lambda frame: frame.decibels < loud, take.voice)
    lifts = [(audio.count(frame.time), audio.gain(min(_MOST_LIFT, (loud - frame.decibels) / 2))) for frame in fading]
    samples = list(take.samples)
    for (start, first), (end, last) in itertools.pairwise([*lifts, (len(samples), lifts[-1][1])]):
        slope = (last - first) / (end - start)
        samples[start:end] = [sample * (first + slope * i) for i, sample in enumerate(samples[start:end])]
    return samples


def _voice_seconds(beat):
    return beat.voice + (0 if beat.ends_phrase else OVERLAP)


def _reshaping(take, beat):
    wanted, start = _voice_seconds(beat), take.voice_start
    # The glide out of the consonant keeps its speed.
    glide = min(take.voice_seconds / 4, wanted / 3)
    stretch = (wanted - glide) / (take.voice_seconds - glide)
    stretches = [(start + glide - _STEP, 1), (start + glide, stretch)]

    def recorded_time(share):
        time = share * beat.voice
        return start + min(time, glide) + max(0, time - glide) / stretch

    return praat.Reshaping([(recorded_time(share), FIRST_TONE_HERTZ * 2 ** (semitones / 12))
                            for share, semitones in _filled_in(beat.melody)], stretches)


def _filled_in(melody, steps=5):
    """Praat draws straight lines in hertz and in recorded time; the ear wants them in semitones and spoken time."""
    for (start, first), (end, last) in itertools.pairwise(melody):
        for step in range(steps):
            yield start + (end - start) * step / steps, first + (last - first) * step / steps
    yield melody[-1]


def _finished(samples, take, beat):
    start, length = audio.count(take.voice_start), audio.count(_voice_seconds(beat))
    voice = (samples[start:] + [0.0] * length)[:length]
    consonant = _fitted(samples[audio.count(take.start):start], audio.count(beat.consonant)) if beat.consonant else []
    samples = audio.faded(consonant + voice, 0 if consonant else OVERLAP, 0.06 if beat.ends_phrase else 2 * OVERLAP)
    level = audio.gain(_NEUTRAL_DECIBELS if beat.tone == NEUTRAL else _VOICE_DECIBELS)
    return audio.scaled(samples, min(level / audio.rms(voice),
                                     audio.gain(_PEAK_DECIBELS) / audio.peak(samples)))


def _fitted(consonant, length):
    """`consonant` in `length` samples, with its burst and its way into the vowel as they were."""
    consonant = audio.faded(consonant, 0.002, 0)
    if len(consonant) > length:
        kept = length // 2
        return audio.cross_faded(consonant[:kept + audio.count(_CUT)], consonant[kept - length:], _CUT)
    if length > audio.count(_LONGEST_BURST):
        # Hiss sounds the same backwards, and does not buzz as repeated hiss would.
        middle, longest = len(consonant) * 3 // 4, len(consonant) // 2
        while turn := consonant[middle - min(longest, (length - len(consonant)) // 2):middle]:
            consonant = consonant[:middle] + turn[::-1] + turn + consonant[middle:]
    return [0.0] * (length - len(consonant)) + consonant
