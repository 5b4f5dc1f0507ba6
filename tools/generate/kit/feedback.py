"""The right and wrong clips. They rest, empty, on frame 1; code starts them at frame 2."""

from .palette import AMBER, BLUE, GREEN, INK, ORANGE, PINK, PURPLE, SHADOW, WHITE
from .pieces import shape, sound, untouchable
from .shapes import circle, ellipse, line, polar, polygon, radial, star_points
from .timeline import clip, cue, tween

_CORNER = (1192, 630)
_FRAMES = 24

STAR = shape(
    polygon(star_points(68, 38), WHITE, stroke=WHITE, width=26, join="round"),
    polygon(star_points(68, 38), radial(0, -10, 80, "#ffee70", "#ffc21a"), stroke="#ffc21a", width=14, join="round"),
    [(ellipse(15 * side, -7, 5, 7, INK), circle(27 * side, 9, 7, "#ff8a6590")) for side in (-1, 1)],
    line("M-13 10Q0 26 13 10", INK, 4.5),
).sized(160, 160)

_SPARKS = shape(
    polygon(star_points(15 - 4 * (index % 2), 6, *polar(100, 30 * index)), colour, stroke=WHITE, width=2)
    for index, colour in enumerate((PINK, AMBER, BLUE, ORANGE, GREEN, PURPLE) * 2)
)

_CROSS = shape(
    circle(0, 4, 66, SHADOW),
    circle(0, 0, 66, WHITE),
    circle(0, 0, 59, "#f4796b"),
    line("M-22 -22L22 22M22 -22L-22 22", WHITE, 16),
)


def _feedback(name, chime, *layers):
    playing = untouchable(clip(layers, cue(2, sound(chime)), frames=_FRAMES, stops=[1]))
    return playing.symbol(name).at(_CORNER)


_BURST = {2: {"scale": 0.3}, 15: {"scale": 1.35, "rotation": 20}, 22: {"scale": 1.5, "alpha": 0}}
_GROWTH = {
    2: {"scale": 0.4, "rotation": -30},
    7: {"scale": 1.15, "rotation": 6},
    11: {"scale": 1, "rotation": 0},
    19: {},
    _FRAMES: {"scale": 1.1, "alpha": 0},
}
_SHAKE = {
    2: {"scale": 0.6},
    **{frame: {"scale": 1, "x": x} for frame, x in ((5, -14), (8, 13), (11, -9), (14, 6), (17, 0), (20, 0))},
    _FRAMES: {"alpha": 0},
}

RIGHT = _feedback("Right", "dui", tween(_SPARKS, _BURST, "out"), tween(STAR, _GROWTH, "out")).named("duimc")
WRONG = _feedback("Wrong", "cuo", tween(_CROSS, _SHAKE)).named("cuomc")
