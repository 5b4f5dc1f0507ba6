"""An animation written as beats, one after another, and then fitted to a given number of frames."""

import math
from contextlib import contextmanager
from dataclasses import dataclass, field

from ...voice.timing import seconds
from .pieces import FRAME_RATE, STAGE_HEIGHT, STAGE_WIDTH, as_sound, flatten, group
from .timeline import clip, cue, key, layer

LONGEST_GAP = 2 * FRAME_RATE
_BREATH = 2


def speech_frames(said):
    """How many frames an utterance needs before the next may start."""
    return math.ceil(seconds(getattr(said, "stem", said)) * FRAME_RATE) + _BREATH


@dataclass
class _Beat:
    frames: int = 0
    stretch: float = 0
    is_wait: bool = False
    busy: dict = field(default_factory=dict)  # an actor, or the voice: the offset at which it is free again


class Actor:
    """A piece on the stage of a Beats; `piece` is how it stands after the beats so far."""

    def __init__(self, piece):
        self.piece = piece
        self.poses = []  # (beat, offset, piece, the ease that leads on from it)
        self.leaves = False


def _hidden(piece, how):
    """The item fields from which a piece enters, or to which it leaves."""
    return {
        "pop": {"scale": piece.scale * 0.3, "alpha": 0},
        "fade": {"alpha": 0},
        "left": {"x": piece.x - STAGE_WIDTH / 3, "alpha": 0},
        "right": {"x": piece.x + STAGE_WIDTH / 3, "alpha": 0},
        "top": {"y": piece.y - STAGE_HEIGHT / 4, "alpha": 0},
        "bottom": {"y": piece.y + STAGE_HEIGHT / 4, "alpha": 0},
    }[how]


class Beats:
    """Each call is one beat, unless it is made inside `together`. Lengths are in frames; later actors lie on top."""

    def __init__(self):
        self._beats = []
        self._parts = []  # Actors and (beat, offset, maker of timeline content), bottom to top
        self._joined = 0

    @contextmanager
    def together(self):
        """What is called inside starts at once, except that one actor's moves, and speech, still take turns."""
        if not self._joined:
            self._beats.append(_Beat())
        self._joined += 1
        yield
        self._joined -= 1

    def _book(self, who, frames):
        with self.together():
            beat = self._beats[-1]
            offset = beat.busy.get(who, 0)
            beat.busy[who] = offset + frames
            beat.frames = max(beat.frames, offset + frames)
        return len(self._beats) - 1, offset

    def put(self, piece):
        """Shows a piece from now on, at once, and returns its actor."""
        if "scaleX" in piece.props:  # a mirrored piece would not follow `scale`
            piece = group(piece.at(0, 0)).at(piece.x, piece.y).saying(piece)
        actor = Actor(piece)
        actor.poses.append((*self._book(actor, 0), piece, None))
        self._parts.append(actor)
        return actor

    def change(self, actor, frames=12, ease="inOut", **props):
        """Tweens any item fields: x, y, scale, rotation, alpha, drawn."""
        if actor.leaves:
            raise ValueError("the actor has left")
        beat, offset = self._book(actor, frames)
        actor.poses.append((beat, offset, actor.piece, ease))
        actor.piece = actor.piece.but(**props)
        actor.poses.append((beat, offset + frames, actor.piece, None))

    def enter(self, piece, how="pop", frames=10):
        """Brings a placed piece in (pop, fade, or from the left, right, top or bottom) and returns its actor."""
        with self.together():
            actor = self.put(piece)
            shown = actor.piece
            actor.piece = shown.but(**_hidden(shown, how))
            self.change(actor, frames, "out", **{"x": 0, "y": 0, "scale": 1, "alpha": 1, **shown.props})
        return actor

    def leave(self, *actors, how="fade", frames=8):
        with self.together():
            for actor in flatten(actors):
                self.change(actor, frames, "in", **_hidden(actor.piece, how))
                actor.leaves = True

    def move(self, actor, x, y, frames=14, **props):
        self.change(actor, frames, x=x, y=y, **props)

    def follow(self, actor, points, frames):
        """Moves through points, each (x, y) or (x, y, rotation), in equal times."""
        with self.together():
            for index, point in enumerate(points):
                share = round(frames * (index + 1) / len(points)) - round(frames * index / len(points))
                self.change(actor, share, "linear", **dict(zip(("x", "y", "rotation"), point)))

    def fade(self, actor, alpha, frames=12):
        self.change(actor, frames, alpha=alpha)

    def pop(self, actor, frames=12, by=1.14):
        """Swells and settles, to draw the eye."""
        scale = actor.piece.scale
        with self.together():
            self.change(actor, frames // 2, "out", scale=scale * by)
            self.change(actor, frames - frames // 2, scale=scale)

    def nod(self, actor, said):
        """Rocks the actor about its origin for as long as `said` takes."""
        swings = max(1, speech_frames(said) // 12)
        with self.together():
            for angle in (5, -2) * (swings - 1) + (5, 0):
                self.change(actor, 6, rotation=angle)

    def say(self, said, *actors, by=None):
        """Says a stem, word, phrase or card while the actors pop and the actor `by` (the guide) nods."""
        with self.together():
            frames = speech_frames(said)
            self._parts.append((*self._book("voice", frames), lambda frame: cue(frame, as_sound(said))))
            for actor in flatten(actors):
                self.pop(actor, min(frames, 16))
            if by:
                self.nod(by, said)

    def chime(self, sound):
        """Starts a chime or a tune; takes no time."""
        self.insert(lambda frame: cue(frame, sound), 0)

    def insert(self, make, frames):
        """A beat of ready-made motion: `make(first frame)` gives its layers and cues."""
        self._parts.append((*self._book(object(), frames), make))

    def wait(self, frames=6, stretch=1):
        """Rests at least that long, and takes spare frames in proportion to `stretch` (0: none)."""
        if self._joined:
            raise ValueError("a wait cannot be together with anything")
        self._beats.append(_Beat(frames, stretch, is_wait=True))

    @property
    def shortest(self):
        """The least number of frames that the beats fit, the closing frame included."""
        return sum(beat.frames for beat in self._beats) + 1

    @property
    def longest(self):
        """The most frames that the beats fill without a gap of over two seconds."""
        stretchable = [gap for gap in self._gaps() if any(self._beats[index].stretch for index in gap)]
        return self.shortest + sum(LONGEST_GAP - sum(self._beats[i].frames for i in gap) for gap in stretchable)

    def _gaps(self):
        """The waits, as lists of the indices of those between which nothing takes time."""
        gaps = [[]]
        for index, beat in enumerate(self._beats):
            if beat.is_wait:
                gaps[-1].append(index)
            elif beat.frames:
                gaps.append([])
        return gaps

    def _lengths(self, total):
        lengths = [beat.frames for beat in self._beats]
        gap_of = {index: gap for gap in self._gaps() for index in gap}

        def gap_length(index):
            return sum(lengths[other] for other in gap_of[index])

        if total < self.shortest:
            raise ValueError(f"the beats need {self.shortest} frames and have {total}")
        if total > self.longest or any(gap_length(index) > LONGEST_GAP for index in gap_of):
            raise ValueError(f"a gap of over two seconds: the beats fill at most {self.longest} of {total} frames")
        for _ in range(total - self.shortest):
            open_waits = [i for i in gap_of if self._beats[i].stretch and gap_length(i) < LONGEST_GAP]
            neediest = min(open_waits, key=lambda i: (lengths[i] - self._beats[i].frames + 1) / self._beats[i].stretch)
            lengths[neediest] += 1
        return lengths

    def fitted(self, first, last, stay=False):
        """Timeline content that plays the beats from frame `first` and shows their end on frame `last`.

        Actors that have not left go after `last`, unless they `stay` to the end of the timeline.
        """
        starts = [first]
        for length in self._lengths(last - first + 1):
            starts.append(starts[-1] + length)
        content = []
        for part in self._parts:
            if isinstance(part, Actor):
                content.append(_actor_layer(part, starts, None if stay else last))
            else:
                beat, offset, make = part
                content.append(make(starts[beat] + offset))
        return content

    def clip(self, frames=None, loops=False):
        """The beats as a clip that plays at once and stops at its end, unless it `loops`."""
        frames = frames or self.shortest
        return clip(self.fitted(1, frames), frames=frames, stops=[] if loops else [frames])


def _actor_layer(actor, starts, last):
    poses = {starts[beat] + offset: (piece, ease) for beat, offset, piece, ease in actor.poses}
    end = max(poses)
    keys = [key(frame, piece, tween=ease) for frame, (piece, ease) in poses.items() if frame < end]
    held = 1 if actor.leaves else last and last - end + 1
    return layer(keys, key(end, poses[end][0], frames=held))
