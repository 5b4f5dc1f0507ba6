"""Where things go: the work area, rows, columns and grids, and a shuffle that gives nothing away."""

import itertools
import random
from typing import NamedTuple


class Box(NamedTuple):
    left: float
    top: float
    right: float
    bottom: float

    @property
    def width(self):
        return self.right - self.left

    @property
    def height(self):
        return self.bottom - self.top

    @property
    def x(self):
        return (self.left + self.right) / 2

    @property
    def y(self):
        return (self.top + self.bottom) / 2

    @property
    def centre(self):
        return self.x, self.y

    def inset(self, dx, dy=None):
        dy = dx if dy is None else dy
        return Box(self.left + dx, self.top + dy, self.right - dx, self.bottom - dy)

    def rows(self, *shares, gap=0):
        """Cut top to bottom: rows(3) into three alike, rows(2, 1) into two thirds and a third."""
        return [self._replace(top=a, bottom=b) for a, b in _cut(self.top, self.height, shares, gap)]

    def columns(self, *shares, gap=0):
        return [self._replace(left=a, right=b) for a, b in _cut(self.left, self.width, shares, gap)]

    def cells(self, columns, rows, gap=0):
        """In reading order."""
        return [cell for band in self.rows(rows, gap=gap) for cell in band.columns(columns, gap=gap)]


def _cut(start, length, shares, gap):
    shares = [1] * shares[0] if len(shares) == 1 else shares
    unit = (length - gap * (len(shares) - 1)) / sum(shares)
    for share in shares:
        yield start, start + share * unit
        start += share * unit + gap


# Clear of the title above, the buttons below, the guide on the left and the feedback on the right.
WORK = Box(150, 128, 1130, 612)


def _spread(lengths, middle, room, gap):
    """The centres of things of these lengths, side by side about `middle`."""
    if gap is None:
        gap = (room - sum(lengths)) / len(lengths)
    total = sum(lengths) + gap * (len(lengths) - 1)
    if gap < 0 or total > room + 1:
        raise ValueError(f"{len(lengths)} pieces of {sum(lengths):.0f} pixels in all do not fit into {room:.0f}")
    start = middle - total / 2
    for length in lengths:
        yield start + length / 2
        start += length + gap


def row(pieces, box=WORK, gap=None):
    """Centred pieces side by side in the middle of the box: spread over its width, or `gap` apart."""
    pieces = list(pieces)
    return [p.at(x, box.y) for p, x in zip(pieces, _spread([p.width for p in pieces], box.x, box.width, gap))]


def column(pieces, box=WORK, gap=None):
    pieces = list(pieces)
    return [p.at(box.x, y) for p, y in zip(pieces, _spread([p.height for p in pieces], box.y, box.height, gap))]


def grid(pieces, columns, box=WORK):
    """Centred pieces in reading order; a last row that is not full is centred."""
    pieces = list(pieces)
    lines = [pieces[start : start + columns] for start in range(0, len(pieces), columns)]
    placed = []
    for line, band in zip(lines, box.rows(len(lines))):
        placed += row(line, band.inset((columns - len(line)) * box.width / columns / 2, 0))
    return placed


def shuffled(items, seed, *, deranged=False, apart=(), columns=None):
    """The items in an order that depends only on the seed.

    `deranged`: none keeps its place, so pairs do not face each other. `apart`: the places in `items` (from 0) of
    those that must not be neighbours, in one row or in a grid of that many `columns`.
    """
    items, apart = list(items), set(apart)
    columns = columns or len(items)
    chance = random.Random(str(seed))
    for _ in range(100_000):
        order = sorted(range(len(items)), key=lambda _: chance.random())
        if deranged and any(place == index for place, index in enumerate(order)):
            continue
        spots = [divmod(place, columns) for place, index in enumerate(order) if index in apart]
        if all(abs(a[0] - b[0]) + abs(a[1] - b[1]) > 1 for a, b in itertools.combinations(spots, 2)):
            return [items[index] for index in order]
    raise ValueError(f"found no order of {len(items)} items that meets the conditions")
