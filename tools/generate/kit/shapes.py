"""Paths for `pieces.shape`. Each takes a fill, and `stroke=` and `width=` for an outline."""

import math

from .pieces import flatten, present


def _painted(geometry, fill, stroke=None, width=None, **style):
    return {**geometry, **present(fill=fill, stroke=stroke, width=width, **style)}


def rect(x, y, w, h, fill=None, radius=None, **style):
    return _painted(present(rect=[x, y, w, h], radius=radius), fill, **style)


def centred_rect(w, h, fill=None, radius=None, **style):
    return rect(-w / 2, -h / 2, w, h, fill, radius, **style)


def circle(x, y, r, fill=None, **style):
    return _painted({"circle": [x, y, r]}, fill, **style)


def ellipse(x, y, rx, ry, fill=None, **style):
    return _painted({"ellipse": [x, y, rx, ry]}, fill, **style)


def polygon(points, fill=None, **style):
    return _painted({"polygon": list(flatten(points))}, fill, **style)


def path(data, fill=None, **style):
    """SVG path data, without arcs (see `arc`)."""
    return _painted({"d": data}, fill, **style)


def line(course, colour, width, **style):
    """A round-ended stroke along path data or a list of points."""
    geometry = {"d": course} if isinstance(course, str) else {"polyline": list(flatten(course))}
    return _painted(geometry, None, colour, width, **style)


def linear(x0, y0, x1, y1, *colours):
    """A gradient fill with evenly spaced colours."""
    return {"linear": [x0, y0, x1, y1], "stops": _stops(colours)}


def radial(x, y, r, *colours):
    return {"radial": [x, y, r], "stops": _stops(colours)}


def _stops(colours):
    return [[index / (len(colours) - 1), colour] for index, colour in enumerate(colours)]


def polar(radius, degrees, x=0, y=0):
    """The point at that distance from x, y; angles run clockwise from the right."""
    return x + radius * math.cos(math.radians(degrees)), y + radius * math.sin(math.radians(degrees))


def path_data(command, *points):
    """One command of path data, its numbers rounded."""
    return command + " ".join(f"{round(number, 1) + 0:g}" for number in flatten(points))


def arc(x, y, r, start, end):
    """Path data for a circular arc between two angles."""
    count = math.ceil(abs(end - start) / 90)
    step = (end - start) / count
    handle = 4 / 3 * math.tan(math.radians(step) / 4) * r
    data = path_data("M", polar(r, start, x, y))
    for index in range(count):
        a, b = start + index * step, start + (index + 1) * step
        first, last = polar(r, a, x, y), polar(r, b, x, y)
        data += path_data("C", polar(handle, a + 90, *first), polar(handle, b - 90, *last), last)
    return data


def star_points(outer, inner, x=0, y=0, tips=5):
    return [polar(inner if index % 2 else outer, index * 180 / tips - 90, x, y) for index in range(2 * tips)]
