"""What the items of all choosing pages share: their numbers, their answer to a click, and the look of being found."""

from ...kit.cards import as_button
from ...kit.feedback import STAR
from ...kit.pieces import untouchable
from ...kit.timeline import clip, during, tween

FOUND_FILL = "#c9f2b4"
FOUND_EDGE = "#4caf50"

_TOP_OF_JUMP = 7
_FRAMES = 20


def dealt(row, right, wrong):
    """(instance name, thing, whether it is right) for each item of the row."""
    (bound,) = row.right.args
    numbers = {"numberBelow": range(1, bound), "only": [bound]}[row.right.name]
    if (len(right), len(wrong)) != (len(numbers), row.items - len(numbers)):
        raise ValueError(f"lesson {row.lesson} has {len(numbers)} right items among {row.items}")
    things = {True: iter(right), False: iter(wrong)}
    return [(f"a{n}", next(things[n in numbers]), n in numbers) for n in range(1, row.items + 1)]


def pressable(face, **options):
    """Items are not shown as clickable, so the button inside one has no hand."""
    return as_button(face, hand=False, halo=False, **options)


def star(spot, first, size=52):
    """A layer on which the mark of a found item pops up and stays."""
    scale = size / STAR.width
    poses = {first: {"scale": 0.2 * scale}, first + 5: {"scale": 1.35 * scale}, first + 9: {"scale": scale}}
    return tween(untouchable(STAR).at(spot), poses)


def right_item(face, found, star_spot, *extras, frames=_FRAMES):
    """Jumps, comes down as `found` with a star, and stays so. `extras` are more layers, from frame 2."""
    aloft = {"y": -16, "scale": 1.12}
    return clip(
        tween(pressable(face), {1: {}, _TOP_OF_JUMP: aloft}, "out", until=_TOP_OF_JUMP),
        tween(pressable(found), {_TOP_OF_JUMP + 1: aloft, 2 * _TOP_OF_JUMP: {"y": 0, "scale": 1}}),
        extras,
        star(star_spot, _TOP_OF_JUMP + 2),
        frames=frames,
        stops=[1, frames],
    ).sized(*face.size)


def wrong_item(face, *extras, shown=None, frames=_FRAMES):
    """Shakes its head, as the face `shown` if it has more to tell, and is then as it was."""
    shake = {frame: {"rotation": angle} for frame, angle in ((2, -3), (4, -8), (8, 7), (12, -5), (16, 3), (19, 0))}
    shaking = tween(pressable(shown or face), shake)
    return clip(during(1, 1, pressable(face)), shaking, extras, frames=frames, stops=[1]).sized(*face.size)
