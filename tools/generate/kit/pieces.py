"""Pieces: immutable values that can be placed anywhere and carry their drawings and sounds with them."""

import hashlib
import json
from dataclasses import dataclass, field, replace
from functools import cached_property

STAGE_WIDTH, STAGE_HEIGHT = 1280, 720
FRAME_RATE = 24


def flatten(values):
    """The leaves of nested lists, tuples and generators, without None."""
    for value in values:
        if isinstance(value, (list, tuple)) or hasattr(value, "__next__"):
            yield from flatten(value)
        elif value is not None:
            yield value


def present(**fields):
    """The fields that have a value."""
    return {name: value for name, value in fields.items() if value is not None}


@dataclass(frozen=True)
class Sound:
    name: str
    file: str
    is_speech: bool = False

    def named(self, name):
        """The same sound under the name that a family's code plays it by."""
        return replace(self, name=name)


def speech(stem):
    return Sound(stem, f"/speech/{stem}.ogg", is_speech=True)


def sound(name):
    """A chime (`dui`, `cuo`, `click`) or a tune (`tune1` to `tune4`)."""
    return Sound(name, f"/sounds/{name}.ogg")


def as_sound(said):
    """Whatever can be said, as a Sound: a Sound, a stem, or anything with a `stem` (a word, a phrase)."""
    return said if isinstance(said, Sound) else speech(getattr(said, "stem", said))


@dataclass(frozen=True, eq=False)
class Drawing:
    """A symbol's definition in the module format, except that `body` holds Pieces and Sounds, not names."""

    body: dict
    name: str | None = None

    @cached_property
    def digest(self):
        """Equal for equal drawings, which is how the writer finds what it can share."""

        def summary(value):
            return [value.drawing.digest, value.props] if isinstance(value, Piece) else repr(value)

        return hashlib.sha1(json.dumps([self.name, self.body], default=summary).encode()).hexdigest()


@dataclass(frozen=True, eq=False)
class Piece:
    """A drawing with its placement.

    `size` is the room it takes at scale 1, where its maker knows it; `stem` is what it is called aloud, if anything.
    """

    drawing: Drawing
    props: dict = field(default_factory=dict)
    size: tuple = (0, 0)
    stem: str | None = None

    def but(self, **props):
        """With other item fields: scale, scaleX, scaleY, rotation, alpha, drawn, visible, mouse, hand, id."""
        return replace(self, props={**self.props, **props})

    def at(self, x, y=None):
        """With its origin at x, y, or at a point."""
        x, y = x if y is None else (x, y)
        return self.but(x=x, y=y)

    def moved(self, dx, dy):
        return self.at(self.x + dx, self.y + dy)

    def scaled(self, factor):
        return self.but(scale=self.scale * factor)

    def mirrored(self):
        return self.but(scaleX=-self.props.get("scaleX", self.scale))

    def named(self, name):
        """With the instance name that code looks for."""
        return self.but(name=name)

    def symbol(self, name):
        """With its drawing written as the symbol `name`."""
        return replace(self, drawing=Drawing(self.drawing.body, name))

    def sized(self, width, height):
        return replace(self, size=(width, height))

    def saying(self, said):
        """With that stem, or the stem of that word or phrase; None silences it."""
        return replace(self, stem=getattr(said, "stem", said))

    @property
    def x(self):
        return self.props.get("x", 0)

    @property
    def y(self):
        return self.props.get("y", 0)

    @property
    def scale(self):
        return self.props.get("scale", 1)

    @property
    def width(self):
        return self.size[0] * self.scale

    @property
    def height(self):
        return self.size[1] * self.scale


def shape(*paths):
    """Paths from `shapes`, painted in order."""
    return Piece(Drawing({"shape": list(flatten(paths))}))


def _svg(file, width, height):
    return Piece(Drawing({"picture": file, "width": width, "height": height}), size=(width, height))


def art(name, width=STAGE_WIDTH, height=STAGE_HEIGHT):
    """Our own content/art/NAME.svg, with its origin at the top left."""
    return _svg(f"/art/{name}.svg", width, height)


def picture(what, size):
    """A square picture centred on its origin.

    `what` is a Noto name, a reference such as "/art/words/pagoda.svg", or anything with a `picture` (a word).
    """
    name = getattr(what, "picture", what)
    file = name if name.startswith("/") else f"/pictures/{name}.svg"
    return group(_svg(file, size, size).at(-size / 2, -size / 2)).sized(size, size)


def group(*pieces):
    """A one-frame clip, so that several pieces move, scale and fade as one."""
    return Piece(Drawing({"clip": {"layers": [{"place": list(flatten(pieces))}]}}))


def _without_mouse(value):
    if isinstance(value, Piece):
        body = value.drawing.body
        inert = replace(value, drawing=Drawing(_without_mouse(body))) if "clip" in body else value
        return inert.but(mouse=False)
    if isinstance(value, dict):
        return {name: _without_mouse(part) for name, part in value.items()}
    return [_without_mouse(part) for part in value] if isinstance(value, list) else value


def untouchable(*pieces):
    """The piece, or a group of several, with all that is in it letting the pointer through."""
    pieces = list(flatten(pieces))
    return _without_mouse(pieces[0] if len(pieces) == 1 and "clip" in pieces[0].drawing.body else group(pieces))


def button(up, over=None, down=None, hit=None, *, says=None, hand=True):
    """A button; each state is a piece or a list of them. `says` is heard when it is pressed."""
    states = present(up=up, over=over, down=down, hit=hit)
    body = {state: list(flatten([pieces])) for state, pieces in states.items()}
    if says is not None:
        body["sounds"] = {"down": as_sound(says)}
    if not hand:
        body["hand"] = False
    return Piece(Drawing({"button": body}), size=body["up"][0].size)
