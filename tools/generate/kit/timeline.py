"""Timelines. Their content is any nesting of pieces (there throughout), layers and cues, bottom to top."""

from dataclasses import dataclass

from .pieces import Drawing, Piece, Sound, as_sound, flatten, present


@dataclass(frozen=True)
class Layer:
    keys: tuple


@dataclass(frozen=True)
class Cue:
    frame: int
    sound: Sound


def cue(frame, said):
    """A sound that starts when the frame is entered."""
    return Cue(frame, as_sound(said))


def key(frame, *pieces, tween=None, frames=None):
    """A keyframe, empty without pieces. `tween` (linear, in, out, inOut) eases it towards the next."""
    return present(frame=frame, frames=frames, tween=tween, place=list(flatten(pieces)) or None)


def layer(*keys):
    return Layer(tuple(flatten(keys)))


def during(first, last, *pieces):
    """A layer that holds the pieces from frame `first` to `last`, or to the end if that is None."""
    return layer(key(first, pieces, frames=None if last is None else last - first + 1))


def tween(piece, poses, ease="inOut", until=None):
    """A layer that takes a piece through {frame: item fields}; a field keeps its value until it is given again.

    The piece is there from the first of these frames to frame `until`, by default to the end.
    """
    keys = []
    for frame, props in sorted(poses.items()):
        piece = piece.but(**props)
        if frame < max(poses):
            keys.append(key(frame, piece, tween=ease))
        else:
            keys.append(key(frame, piece, frames=None if until is None else until - frame + 1))
    return layer(keys)


def timeline(*content, frames=None, stops=(), labels=None, scenes=None):
    """A timeline in the module format. `scenes` is {name: length}, `labels` {name: frame}."""
    layers, sounds = [], {}
    for part in flatten(content):
        if isinstance(part, Cue):
            sounds.setdefault(part.frame, []).append(part.sound)
        elif isinstance(part, Layer):
            layers.append({"keys": list(part.keys)})
        elif not isinstance(part, Piece):
            raise TypeError(f"a timeline holds pieces, layers and cues, not {part!r}")
        elif layers and "place" in layers[-1]:
            layers[-1]["place"].append(part)
        else:
            layers.append({"place": [part]})
    return present(
        frames=frames,
        scenes=scenes and [{"name": name, "frames": length} for name, length in scenes.items()],
        labels=labels,
        actions={str(frame): "stop" for frame in sorted(stops)} or None,
        sounds={str(frame): cued[0] if len(cued) == 1 else cued for frame, cued in sorted(sounds.items())} or None,
        layers=layers,
    )


def clip(*content, **options):
    """A piece with a timeline of its own (see `timeline`), which loops unless it has a stop."""
    return Piece(Drawing({"clip": timeline(*content, **options)}))


def flipbook(*looks):
    """A clip that shows one look a frame and stops on each, for code to choose from."""
    numbered = list(enumerate(looks, 1))
    return clip(layer(key(frame, look) for frame, look in numbered), frames=len(looks), stops=dict(numbered))
