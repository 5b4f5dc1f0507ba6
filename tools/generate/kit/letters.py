"""Handwriting: the four-line grid, letters written on it stroke by stroke, tone marks and the roads of the tones."""

from copy import copy

from .alphabet import BADGE_RADIUS, MARKS, PEN, SPACE, spell
from .palette import FAINT, FINAL, GREEN, INITIAL, ORANGE, WHITE, darken
from .pieces import group, shape
from .shapes import circle, line, polar
from .strokes import Stroke
from .text import text
from .timeline import key, layer, tween

_GRID_LINE, _BASELINE = "#93c9a5", "#e79a9a"
_PEN_SHARES = {"line": 1, "dot": 1.3, "mark": 0.8}


def grid(left, baseline, width, space):
    """The four lines, `space` apart; letters stand on the third, at `baseline`."""
    thickness = min(max(space / 36, 1.5), 3.5)
    lines = (
        line([(0, row * space), (width, row * space)], _GRID_LINE if row else _BASELINE, thickness)
        for row in (-2, -1, 0, 1)
    )
    return shape(lines).at(left, baseline)


class Writing:
    """Marked pinyin ("b", "zh", "ǚ", "f ā") standing on a grid's baseline, centred on x.

    Its pieces come placed, with their origin at x, baseline. `strokes` are in writing order and in the same
    coordinates as x and baseline.
    """

    def __init__(self, pinyin, x=0, baseline=0, space=SPACE):
        self.text, self.x, self.baseline = str(pinyin), x, baseline
        self._scale = space / SPACE
        width, self._steps = spell(self.text)
        self.width = width * self._scale

    @property
    def strokes(self):
        return [step.stroke.placed(self.x, self.baseline, self._scale) for step in self._steps]

    @property
    def marks(self):
        """Only the tone marks, where they stand."""
        return self._only(lambda step: step.kind == "mark")

    @property
    def dots(self):
        """Only the dots of i, j and ü."""
        return self._only(lambda step: step.kind == "dot")

    @property
    def bare(self):
        """All but the tone marks."""
        return self._only(lambda step: step.kind != "mark")

    def model(self, colour=None):
        """In full ink: initials blue and finals red, unless a colour is given."""
        return self._piece(self._inked(colour))

    def faint(self, colour=FAINT):
        """A pale, dashed copy to trace, with a green dot to begin at and orange ones for the later strokes."""
        strokes = [step.stroke.placed(0, 0, self._scale) for step in self._steps]
        dashes = "".join(stroke.dashes(6 * self._scale) for stroke in strokes)
        return self._piece(
            self._inked(colour),
            line(dashes, darken(colour, 0.3), max(2 * self._scale, 1.5)),
            (circle(*stroke.point(0), 4.5 * self._scale, ORANGE) for stroke in strokes[1:]),
            (circle(*stroke.point(0), 6.5 * self._scale, GREEN) for stroke in strokes[:1]),
        )

    def guides(self, colour=ORANGE, first=1):
        """One piece for each stroke: its number, counted from `first`, and an arrow that shows its direction."""
        return [
            group(_guide(number, step, colour).scaled(self._scale)).at(self.x, self.baseline)
            for number, step in enumerate(self._steps, first)
        ]

    def schedule(self, first, last):
        """(begin, end) frames of each stroke, for a pen of even speed that is lifted between strokes."""
        lift = 45
        lengths = [max(step.stroke.length, 25) for step in self._steps]
        pace = (last - first) / (sum(lengths) + lift * (len(lengths) - 1))
        if pace * 25 < 1:
            raise ValueError(f"{last - first} frames are too few to write {self.text}")
        starts = [sum(lengths[:index]) + lift * index for index in range(len(lengths))]
        return [
            (first + int(start * pace + 0.5), first + int((start + length) * pace + 0.5))
            for start, length in zip(starts, lengths)
        ]

    def written(self, first, last, colour=None, until=None):
        """Layers that write it from frame `first` to `last` and keep it to frame `until`, by default to the end."""
        return [
            tween(self._piece(inked), {begin: {"drawn": 0}, end: {"drawn": 1}}, "linear", until)
            for inked, (begin, end) in zip(self._inked(colour), self.schedule(first, last))
        ]

    def pen(self, piece, first, last, until=None):
        """A layer that keeps the piece's origin on the point of the pen of `written(first, last)`."""
        stops = [
            (frame, stroke.point((frame - begin) / (end - begin)))
            for stroke, (begin, end) in zip(self.strokes, self.schedule(first, last))
            for frame in (*range(begin, end, 2), end)
        ]
        moving = (key(frame, piece.at(point), tween="linear") for frame, point in stops[:-1])
        return layer(moving, key(last, piece.at(stops[-1][1]), frames=None if until is None else until - last + 1))

    def _only(self, wanted):
        part = copy(self)
        part._steps = list(filter(wanted, self._steps))
        return part

    def _inked(self, colour):
        return [_ink(step, self._scale, colour or (FINAL if step.in_final else INITIAL)) for step in self._steps]

    def _piece(self, *paths):
        return shape(*paths).sized(self.width, 3 * SPACE * self._scale).at(self.x, self.baseline)


def _ink(step, scale, colour):
    return line(step.stroke.placed(0, 0, scale).data, colour, PEN * _PEN_SHARES[step.kind] * scale)


def _guide(number, step, colour):
    x, y = step.badge
    paths = [circle(x, y, BADGE_RADIUS, colour)]
    if step.arrow:
        tip, back = step.arrow.point(1), step.arrow.heading(0.95) + 180
        head = [polar(9, back - 35, *tip), tip, polar(9, back + 35, *tip)]
        paths += [line(step.arrow.data, colour, 3), line(head, colour, 3)]
    return group(shape(paths), text(str(number), 18, WHITE, bold=True).at(x, y + 6.5))


def tone_mark(tone, width, colour=FINAL):
    """A tone mark on its own, centred on its origin; the first tone's is `width` wide."""
    return shape(_ink(MARKS[tone], width / 64, colour)).sized(width, width * 0.65)


def tone_course(tone, x, y, width, height):
    """The way the voice goes in a tone, as a Stroke that fills a box centred on x, y: for a car to drive along."""
    w, h = width / 2, height / 2
    dip = f"M{-w} {-h * 0.4} L{-w * 0.3} {h * 0.8} C{-w * 0.16} {h * 1.05} {-w * 0.04} {h * 1.05} {w * 0.08} {h * 0.8}"
    courses = {1: f"M{-w} 0 L{w} 0", 2: f"M{-w} {h} L{w} {-h}", 3: f"{dip} L{w} {-h}", 4: f"M{-w} {-h} L{w} {h}"}
    return Stroke.parse(courses[tone]).placed(x, y)


def road(course, thickness=36, colour="#7d8794"):
    """A road with kerbs and a dashed middle line along a Stroke."""
    return shape(
        line(course.data, "#f4ead2", thickness * 1.25),
        line(course.data, colour, thickness),
        line(course.dashes(thickness / 2), WHITE, thickness / 10),
    )
