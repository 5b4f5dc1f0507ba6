"""Telling the voice in a pitch track from the false pitches of creak and hiss."""

from . import audio
from .praat import FRAME_SECONDS, semitones

_QUIETEST = 22  # decibels below the loudest frame
_SHORTEST_RUN = 5  # frames


def voice(frames):
    """The loudest smooth run of `frames` and the runs that continue it; empty if there is none."""
    runs = _smooth_runs(frames)
    if not runs:
        return []
    main = max(range(len(runs)), key=lambda place: sum(audio.gain(frame.decibels) for frame in runs[place]))
    kept = runs[main]
    for run in runs[main + 1:]:
        if _continues(kept[-1], run[0]):
            kept = kept + run
    for run in reversed(runs[:main]):
        if _continues(run[-1], kept[0]):
            kept = run + kept
    return kept


def loudest(frames):
    return max(frame.decibels for frame in frames)


def _smooth_runs(frames):
    floor = loudest(frames) - _QUIETEST
    runs = []
    for frame in frames:
        if frame.hertz is None or frame.decibels < floor:
            continue
        last = runs[-1][-1] if runs else None
        if last and frame.time - last.time < 1.5 * FRAME_SECONDS and abs(semitones(frame.hertz, last.hertz)) < 2:
            runs[-1].append(frame)
        else:
            runs.append([frame])
    return [run for run in runs if len(run) >= _SHORTEST_RUN]


def _continues(earlier, later):
    """No voice moves faster than this."""
    gap = later.time - earlier.time
    return gap < 0.1 and abs(semitones(later.hertz, earlier.hertz)) < min(5, 2.5 + 60 * gap)
