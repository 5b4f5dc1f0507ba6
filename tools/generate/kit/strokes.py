"""A stroke of the pen: a path that knows its length and every point along it."""

import math
import re
from bisect import bisect_left
from dataclasses import dataclass
from functools import cached_property
from itertools import accumulate

from .shapes import path_data

_CURVE_STEPS = 16


def _on_curve(points, t):
    weights = ((1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t * t * (1 - t), t**3)
    return tuple(sum(weight * point[axis] for weight, point in zip(weights, points)) for axis in (0, 1))


@dataclass(frozen=True)
class Stroke:
    commands: tuple  # of (letter, points)

    @classmethod
    def parse(cls, data):
        """From path data of one M followed by L and C commands, all absolute."""
        commands = []
        for letter, text in re.findall(r"([A-Za-z])([^A-Za-z]*)", data):
            numbers = [float(number) for number in text.split()]
            if len(numbers) != {"M": 2, "L": 2, "C": 6}.get(letter):
                raise ValueError(f"not a command of a stroke: {letter}{text}")
            commands.append((letter, tuple(zip(numbers[::2], numbers[1::2]))))
        return cls(tuple(commands))

    def placed(self, dx, dy, scale=1):
        """Scaled about the origin, then moved."""
        commands = tuple(
            (letter, tuple((x * scale + dx, y * scale + dy) for x, y in points)) for letter, points in self.commands
        )
        return Stroke(commands)

    @property
    def data(self):
        return "".join(path_data(letter, points) for letter, points in self.commands)

    @cached_property
    def _polyline(self):
        polyline = []
        for letter, points in self.commands:
            if letter == "C":
                curve = (polyline[-1], *points)
                polyline += [_on_curve(curve, step / _CURVE_STEPS) for step in range(1, _CURVE_STEPS + 1)]
            else:
                polyline += points
        return polyline

    @cached_property
    def _distances(self):
        return list(accumulate(map(math.dist, self._polyline, self._polyline[1:]), initial=0))

    @property
    def length(self):
        return self._distances[-1]

    def point(self, share):
        """Where the pen is when that share of the length is drawn."""
        distance = min(max(share, 0), 1) * self.length
        index = max(bisect_left(self._distances, distance), 1)
        before, after = self._distances[index - 1 : index + 1]
        t = (distance - before) / (after - before)
        return tuple(a + (b - a) * t for a, b in zip(*self._polyline[index - 1 : index + 1]))

    def heading(self, share):
        """The way the pen goes there, in degrees clockwise from the right."""
        (x0, y0), (x1, y1) = self.point(share - 0.02), self.point(share + 0.02)
        return math.degrees(math.atan2(y1 - y0, x1 - x0))

    def points(self, count):
        """Evenly spaced, from the start to the end."""
        return [self.point(index / (count - 1)) for index in range(count)]

    def dashes(self, dash):
        """Path data for a dashed line of about that dash and gap, with a dash at both ends."""
        points = self.points(2 * max(round(self.length / dash / 2), 1))
        return "".join(path_data("M", a) + path_data("L", b) for a, b in zip(points[::2], points[1::2]))
