"""The guide and the pencil."""

from .beats import Beats
from .palette import INK, RED, darken, lighten
from .pieces import group, picture, shape
from .shapes import ellipse, polar, polygon, rect
from .timeline import flipbook

GUIDE_SPOT = (82, 700)


def guide(size=170):
    """The goose, facing right, standing on her origin, which is in the bottom left corner until she is placed."""
    goose = picture("goose", size).mirrored().at(0, -0.47 * size)
    shadow = shape(ellipse(0, -0.01 * size, 0.26 * size, 0.04 * size, "#00000018"))
    return group(shadow, goose).symbol(f"Guide{size}").at(GUIDE_SPOT)


def talking_guide(said, size=170):
    """A clip of the guide that nods once through for as long as `said` takes, and rests; it makes no sound itself."""
    beats = Beats()
    beats.nod(beats.put(guide(size).at(0, 0)), said)
    return beats.clip().at(GUIDE_SPOT)


def pencil(colour=RED, length=120, lean=52):
    """Rises to the right by `lean` degrees from its tip, which is at its origin."""
    body = shape(
        polygon([(5, 0), (32, -11), (32, 11)], "#f7d7a8"),
        polygon([(4, 0), (16, -5), (16, 5)], darken(colour, 0.1)),
        rect(92, -11, 28, 22, "#f8a5b4", 7),
        rect(32, -11, 66, 22, colour),
        rect(32, -11, 66, 7, lighten(colour, 0.3)),
        rect(32, 5, 66, 6, darken(colour, 0.14)),
        rect(96, -11.5, 10, 23, lighten(INK, 0.75), 2),
    )
    return group(body.but(rotation=-lean, scale=length / 120))


def held_pencil(colour=RED):
    """A cursor trails the pointer by up to a frame, so its tip keeps back from the origin, or it would take clicks."""
    return pencil(colour).at(polar(9, -52))


def pen_cursor(*colours):
    """A held pencil whose nested clip `color_mc` has a frame for each colour, by default red alone."""
    return group(flipbook(*(held_pencil(colour) for colour in colours or [RED])).named("color_mc"))
