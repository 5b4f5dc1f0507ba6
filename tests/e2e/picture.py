"""Pixels of the screen or of a file, compared leniently."""

import subprocess
from typing import NamedTuple


def alike(colour, other):
    return all(abs(a - b) < 40 for a, b in zip(colour, other))


class Picture(NamedTuple):
    """Four bytes a pixel, blue first, as the X server keeps them."""

    width: int
    data: bytes

    @classmethod
    def read(cls, path, width):
        command = ["convert", "-limit", "thread", "1", path, "-depth", "8", "bgra:-"]
        return cls(width, subprocess.run(command, check=True, stdout=subprocess.PIPE).stdout)

    def at(self, x, y):
        """Red, green and blue."""
        start = 4 * (y * self.width + x)
        return self.data[start:start + 3][::-1]

    def differences(self, other, step=1):
        """The points at which the two are not alike, on a grid of that step."""
        pitch = 4 * self.width
        rows = (y for y in range(0, len(self.data) // pitch, step)
                if self.data[y * pitch:(y + 1) * pitch] != other.data[y * pitch:(y + 1) * pitch])
        return [(x, y) for y in rows for x in range(0, self.width, step) if not alike(self.at(x, y), other.at(x, y))]
