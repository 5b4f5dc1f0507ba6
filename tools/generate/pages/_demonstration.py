"""A pencil that shows how letters are written."""

from ..kit.figures import pencil
from ..kit.palette import FAINT, GREEN, lighten
from ..kit.pieces import group
from ..kit.timeline import clip, tween

_PACE = 4.6  # a frame's share of a stroke, in hundredths of a space: slow enough to follow with a finger
_LIFT, _TRAVEL, _HOLD, _FADE = 10, 16, 40, 8


def _frames_for(writing, space):
    return round(sum(max(stroke.length * 100 / space, 25) / _PACE + _LIFT for stroke in writing.strokes)) - _LIFT


def _travel(pen, first, start, end, frames=_TRAVEL):
    """Up to the frame before the pen's next layer takes over."""
    poses = {first: dict(zip("xy", start)), first + frames - 1: dict(zip("xy", end))}
    return tween(pen, poses, until=first + frames - 1)


def demonstration(writings, guides, space, rest):
    """A silent clip that writes each Writing in turn over its pale shape, lets it stand, wipes it and starts again.

    `guides` has a list of pieces for each Writing, one to appear with each stroke. The pencil waits at `rest`.
    """
    pen = pencil(GREEN, 1.15 * space, lean=24)
    inks, pens, frame, spot = [], [], 1, rest
    for writing, its_guides in zip(writings, guides):
        pens.append(_travel(pen, frame, spot, writing.strokes[0].point(0)))
        first = frame + _TRAVEL
        last = first + _frames_for(writing, space)
        inks.append((writing, first, last, its_guides))
        pens.append(writing.pen(pen, first, last, until=last))
        frame, spot = last + 1, writing.strokes[-1].point(1)
    wiped = frame + _TRAVEL + _HOLD
    pens.append(tween(pen, {frame: dict(zip("xy", spot)), frame + _TRAVEL: dict(zip("xy", rest))}))

    pale = [writing.model(lighten(FAINT, 0.35)) for writing in writings]
    finished = group([writing.model() for writing in writings], guides)
    wiping = tween(finished, {wiped: {}, wiped + _FADE: {"alpha": 0}})
    written, numbers = [], []
    for writing, first, last, its_guides in inks:
        written.append(writing.written(first, last, until=wiped - 1))
        for piece, (begin, _) in zip(its_guides, writing.schedule(first, last)):
            numbers.append(tween(piece, {begin - 8: {"alpha": 0}, begin - 2: {"alpha": 1}}, until=wiped - 1))
    # The numbers lie above the pencil, which would else hide the very one it is following.
    return clip(pale, written, wiping, pens, numbers, frames=wiped + _FADE)
