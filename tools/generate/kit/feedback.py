"""The right and wrong clips. They rest, empty, on frame 1; code starts them at frame 2."""

from .palette import AMBER, BLUE, GREEN, INK, PINK, PURPLE, SHADOW, WHITE
from .pieces import shape, sound, untouchable
from .shapes import circle, ellipse, line, polygon, radial, star_points
from .timeline import clip, cue, tween

# All that the clips draw stays between the work area and the edge of the stage.
_CORNER = (1205, 636)
_FRAMES = 24

STAR = shape(
    polygon(star_points(68, 38), WHITE, stroke=WHITE, width=26, join="round"),
    polygon(star_points(68, 38), radial(0, -10, 80, "#ffee70", "#ffc21a"), stroke="#ffc21a", width=14, join="round"),
    [(ellipse(15 * side, -7, 5, 7, INK), circle(27 * side, 9, 7, "#ff8a6590")) for side in (-1, 1)],
    line("M-13 10Q0 26 13 10", INK, 4.5),
).sized(160, 160)

_SPARKS = shape(
    polygon(star_points(size, 0.45 * size, x, y), colour, stroke=WHITE, width=2)
    for x, y, size, colour in (
        (-52, -66, 12, PINK),
        (-30, -100, 14, BLUE),
        (0, -124, 12, AMBER),
        (30, -100, 14, GREEN),
        (52, -66, 12, PURPLE),
    )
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


_BURST = {2: {"scale": 0.3}, 15: {"scale": 1}, 22: {"scale": 1.08, "alpha": 0}}
_GROWTH = {
    2: {"scale": 0.3, "rotation": -30},
    7: {"scale": 0.92, "rotation": 6},
    11: {"scale": 0.82, "rotation": 0},
    19: {},
    _FRAMES: {"scale": 0.9, "alpha": 0},
}
_SHAKE = {
    2: {"scale": 0.5},
    **{frame: {"scale": 0.9, "x": x} for frame, x in ((5, -12), (8, 11), (11, -8), (14, 5), (17, 0), (20, 0))},
    _FRAMES: {"alpha": 0},
}

RIGHT = _feedback("Right", "dui", tween(_SPARKS, _BURST, "out"), tween(STAR, _GROWTH, "out")).named("duimc")
WRONG = _feedback("Wrong", "cuo", tween(_CROSS, _SHAKE)).named("cuomc")
