"""What the build holds every utterance to, since nobody listens to them all."""

import statistics

from . import audio, pitch, praat, timing
from .shaping import FIRST_TONE_HERTZ
from .syllables import NEUTRAL, VoiceError

_SILENT_DECIBELS, _CLIPPED_DECIBELS = -30, -0.5
_TONE_SHAPES = {1: "level", 2: "up 3 semitones", 3: "down to 5 semitones below the first tone and up again",
                4: "down 5 semitones"}


def check(sounds):
    """Raises VoiceError with all that is wrong with `sounds`, the samples of utterances by their stems."""
    faults = [f'"{stem}" {fault}' for stem, samples in sounds.items() if (fault := _level_or_length(stem, samples))]
    tones = {stem: beats[0].tone for stem in sounds
             if len(beats := timing.plan(stem)) == 1 and beats[0].tone != NEUTRAL}
    margin = audio.silence(0.05)
    for (stem, tone), frames in zip(tones.items(), praat.track([margin + sounds[stem] + margin for stem in tones])):
        melody = [praat.semitones(frame.hertz, FIRST_TONE_HERTZ) for frame in pitch.voice(frames)]
        if not _has_shape(melody, tone):
            measured = " ".join(f"{semitones:.0f}" for semitones in melody[::8])
            faults.append(f'"{stem}" does not go {_TONE_SHAPES[tone]} (measured: {measured})')
    if faults:
        raise VoiceError("\n".join(faults))


def _level_or_length(stem, samples):
    if audio.rms(samples) < audio.gain(_SILENT_DECIBELS):
        return "is silent"
    if audio.peak(samples) > audio.gain(_CLIPPED_DECIBELS):
        return "is clipped"
    if len(samples) / audio.RATE > timing.seconds(stem):
        return "is longer than the pages allow for"
    return None


def _has_shape(melody, tone):
    if len(melody) * praat.FRAME_SECONDS < 0.2:
        return False
    # Medians, so that one stray frame decides nothing.
    melody = [statistics.median(melody[place:place + 7]) for place in range(len(melody) - 6)]
    start, low, end = melody[0], min(melody), melody[-1]
    return {
        1: max(melody) - low <= 2,
        2: end - start >= 3,
        3: low <= -5 and start - low >= 1 and end - low >= 3,
        4: start - end >= 5,
    }[tone]
