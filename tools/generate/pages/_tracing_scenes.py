"""Pictures in which a letter is traced."""

from ..kit.letters import Writing, grid
from ..kit.palette import AMBER, BLUE, GREEN, INK, ORANGE, PURPLE, RED, SLATE, TEAL, WHITE, darken, lighten
from ..kit.pieces import group, picture, shape
from ..kit.shapes import arc, circle, ellipse, line, path, polar, polygon, rect
from ..kit.strokes import Stroke
from ._paper import SHEET, paper

_SKY = "#eef8ff"
_BARK, _LEAVES, _GRASS = "#a1703f", "#7cc46a", "#c5e8a8"


def _ground(colour, height):
    """Low hills along the bottom of the sheet, inside its round corners."""
    left, _, right, bottom = SHEET.inset(4)
    top, middle = bottom - height, SHEET.x
    hills = f"M{left} {top}Q{left + 240} {top - 36} {middle} {top}T{right} {top - 8}"
    return shape(path(f"{hills}V{bottom - 22}q0 22 -22 22H{left + 22}q-22 0 -22 -22Z", colour))


def _cloud(x, y, scale=1):
    puffs = shape(rect(-60, -4, 120, 32, "#d9ecfb", 16), circle(-18, -4, 24, "#d9ecfb"), circle(18, 0, 19, "#d9ecfb"))
    return puffs.scaled(scale).at(x, y)


def _flight(start, end, rise):
    """The dotted way from one place to the next."""
    (x0, y0), (x1, y1) = start, end
    course = Stroke.parse(f"M{x0} {y0} C{x0 + 46} {y0} {x1 - 56} {y1 - rise} {x1} {y1}")
    dots = course.points(round(course.length / 16))[2:-2]
    return shape(circle(x, y, 3, lighten(SLATE, 0.3)) for x, y in dots)


def crows_way():
    """Three u's between the crow and her nest."""
    dips = [Writing("u", x, 440, 170) for x in (400, 610, 820)]
    tree = shape(
        line("M1078 575V290M1078 440L1040 420H950", _BARK, 20),
        [circle(x, y, r, _LEAVES) for x, y, r in ((1060, 205, 62), (1005, 240, 46), (1082, 262, 44))],
    )
    leaving = [(262, 250), *(dip.strokes[-1].point(1) for dip in dips)]
    landing = [*(dip.strokes[0].point(0) for dip in dips), (975, 362)]
    return [
        paper(SHEET, _SKY),
        _ground(_GRASS, 76),
        _cloud(520, 180),
        _cloud(790, 196, 0.8),
        tree,
        picture("nest-with-eggs", 116).at(995, 378),
        [_flight(start, end, 70) for start, end in zip(leaving, landing)],
        picture("black-bird", 124).mirrored().at(236, 226),
        [dip.faint() for dip in dips],
        dips[0].stroke(1).guides(),
        dips[0].stroke(2).guides(first=2),
    ]


def _balloon(q, colour):
    """Its rim is the letter's bowl."""
    bowl = q.strokes[0]
    (x, top), (_, bottom) = (pick(bowl.points(60), key=lambda point: point[1]) for pick in (min, max))
    y, radius = (top + bottom) / 2, (bottom - top) / 2
    knot = [polar(radius + 4, 48, x, y), polar(radius + 30, 42, x, y), polar(radius + 30, 56, x, y)]
    return shape(
        polygon(knot, colour),
        circle(x, y, radius, lighten(colour, 0.45), stroke=colour, width=20),
        line(arc(x, y, radius * 0.6, 195, 250), WHITE, 9),
    )


def balloons():
    """The first has its string already."""
    model, *others = (Writing("q", cell.x, 372, 176) for cell in SHEET.inset(30, 0).columns(4))
    return [
        paper(SHEET, _SKY),
        _ground("#fbe9bd", 56),
        _cloud(410, 480, 0.8),
        _cloud(868, 470, 0.7),
        _cloud(640, 160, 0.7),
        _balloon(model, BLUE),
        model.model(),
        [[_balloon(q, colour), q.stroke(2).faint()] for q, colour in zip(others, (AMBER, PURPLE, TEAL))],
        others[0].stroke(2).guides(first=2),
    ]


def _snake(s, colour):
    """Its head is where the letter starts."""
    spine = s.strokes[0]
    (x, y), (tail_x, tail_y) = spine.point(0), spine.point(1)
    tail = shape(path("M0 -29C30 -26 52 -8 70 14C44 18 26 26 0 29Z", colour))
    head = shape(
        line("M56 14L78 22L90 16M78 22L84 34", RED, 4),
        ellipse(22, 0, 46, 37, colour),
        [(circle(ex, -30, 14, WHITE), circle(ex + 3, -30, 7, INK)) for ex in (16, 42)],
        line("M30 14Q44 22 58 8", darken(colour, 0.4), 4),
    )
    return [
        tail.but(rotation=spine.heading(0.99)).at(tail_x, tail_y),
        shape(line(spine.data, colour, 58)),
        head.at(x + 8, y + 2),
        shape(line(spine.data, lighten(colour, 0.75), 26), line(spine.dashes(12), darken(colour, 0.25), 3)),
        shape(circle(x, y, 11, GREEN)),
    ]


def snakes():
    letters = [Writing("s", cell.x - 16, 510, 290) for cell in SHEET.inset(14, 0).columns(3)]
    return [
        paper(SHEET, "#f6fbea"),
        _ground(_GRASS, 56),
        [picture(name, 56).at(x, 566) for name, x in (("mushroom", 470), ("herb", 790), ("blossom", 1080))],
        [_snake(s, colour) for s, colour in zip(letters, ("#8fce55", "#ffc247", "#6cc5ea"))],
        letters[0].guides(),
    ]


def _bubble(radius):
    """A ring to trace, from the top."""
    ring = Stroke.parse(arc(0, 0, radius, 270, -90))
    return shape(
        circle(0, 0, radius, "#f2faff", stroke="#d3ebfb", width=12),
        line(ring.dashes(7), lighten(BLUE, 0.3), 2),
        circle(0, -radius, 6, GREEN),
    )


def bubbles():
    """A large p, with a few bubbles to trace and room for the child's own."""
    p = Writing("p", SHEET.x, 440, 150)
    wand = shape(line("M0 34V110", ORANGE, 9), circle(0, 0, 32, "#e3f3fe", stroke=ORANGE, width=9))
    rings = ((330, 350, 44), (270, 215, 60), (420, 200, 36), (900, 220, 62), (1040, 330, 44), (930, 490, 54))
    return [
        paper(SHEET),
        grid(SHEET.x - 160, 440, 320, 150),
        p.faint(),
        p.guides(),
        group(wand).but(rotation=24).at(256, 482),
        picture("bubbles", 96).at(360, 480),
        [_bubble(radius).at(x, y) for x, y, radius in rings],
    ]
