"""Items of a line-matching board. An item's origin is the dot where its lines end."""

import itertools

from .cards import DOT, as_button
from .layout import shuffled
from .pieces import button, group
from .text import key_text

TOP, BOTTOM, LEFT, RIGHT = (0, -1), (0, 1), (-1, 0), (1, 0)

_CLEARANCE = 5  # so that even a flat line passes clear of the face and its shadow


def matching_item(face, name, side, *, key=None, halo=True):
    """The clip `name` in the place of a sized face, with its dot in the middle of that side.

    The dot is a button of its own, so that it stays on the line's end while the face lifts under the pointer.
    """
    dx, dy = side[0] * (face.width / 2 + _CLEARANCE), side[1] * (face.height / 2 + _CLEARANCE)
    dot = button(DOT, DOT.scaled(1.25), DOT.scaled(0.9), says=face.stem, hand=False)
    parts = group(as_button(face.at(-dx, -dy), hand=False, halo=halo), dot, None if key is None else key_text(key))
    return parts.at(face.x + dx, face.y + dy).named(name)


def _mixed_order(count, seed):
    """Not merely shifted along, which would make the lines run side by side and give each other away."""
    for attempt in itertools.count():
        order = shuffled(range(count), (seed, attempt), deranged=True)
        if count < 4 or len({(index - place) % count for place, index in enumerate(order)}) > 1:
            return order


def matching_items(prefix, faces, arrange, side, *, seed=None, keys=None, halo=True):
    """Items numbered from 1 in the order of `faces`, in the places that `arrange(faces)` gives (a `row`, a `column`).

    With a `seed` each stands in another's place, so that none faces its partner in an unshuffled column.
    """
    order = range(len(faces)) if seed is None else _mixed_order(len(faces), seed)
    placed = arrange([faces[index] for index in order])
    return [
        matching_item(face, f"{prefix}{index + 1}", side, key=keys and keys[index], halo=halo)
        for index, face in zip(order, placed)
    ]
