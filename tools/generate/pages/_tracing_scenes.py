"""Pictures in which a letter is traced."""

from ..kit.letters import Writing, grid
from ..kit.palette import BLUE, GREEN, INK, ORANGE, RED, SLATE, WHITE, darken, lighten, translucent
from ..kit.pieces import picture, shape
from ..kit.shapes import arc, circle, ellipse, line, path, polygon, rect
from ..kit.strokes import Stroke
from ._paper import INK_RED, SHEET, paper

_SKY = "#eef8ff"
_BARK, _LEAVES, _GRASS = "#a1703f", "#7cc46a", "#c5e8a8"
_Q_SPACE = 172


def _ground(colour, height):
    """Low hills along the bottom of the sheet, inside its round corners."""
    left, _, right, bottom = SHEET.inset(4)
    top, middle = bottom - height, SHEET.x
    hills = f"M{left} {top}Q{left + 240} {top - 36} {middle} {top}T{right} {top - 8}"
    return shape(path(f"{hills}V{bottom - 22}q0 22 -22 22H{left + 22}q-22 0 -22 -22Z", colour))


def _cloud(x, y, scale=1):
    puffs = shape(rect(-60, -4, 120, 32, "#d9ecfb", 16), circle(-18, -4, 24, "#d9ecfb"), circle(18, 0, 19, "#d9ecfb"))
    return puffs.scaled(scale).at(x, y)


def _flight(course):
    """The dotted way from one place to the next."""
    way = Stroke.parse(course)
    return shape(circle(x, y, 4, lighten(BLUE, 0.3)) for x, y in way.points(round(way.length / 17))[2:-2])


def _hop(start, end):
    (x0, y0), (x1, y1) = start, end
    return _flight(f"M{x0} {y0} C{x0 + 80} {y0 + 50} {x1 - 100} {y1 - 130} {x1} {y1}")


def crows_way():
    """Three u's between the crow and her nest."""
    dips = [Writing("u", x, 450, 164) for x in (346, 566, 786)]
    starts, ends = [dip.strokes[0].point(0) for dip in dips], [dip.strokes[-1].point(1) for dip in dips]
    tree = shape(
        line("M1002 572V380M1002 480L1038 440", _BARK, 26),
        [circle(x, y, r, _LEAVES) for x, y, r in ((1002, 290, 72), (950, 352, 50), (1048, 356, 48), (1000, 376, 56))],
    )
    return [
        paper(SHEET, _SKY),
        _ground(_GRASS, 76),
        _cloud(520, 184),
        _cloud(840, 196, 0.8),
        [picture(name, 48).at(x, 562) for name, x in (("tulip", 300), ("blossom", 560), ("tulip", 820))],
        tree,
        picture("nest-with-eggs", 124).at(998, 334),
        picture("black-bird", 124).mirrored().at(240, 204),
        [_hop(end, start) for end, start in zip(ends, starts[1:])],
        _flight(f"M{ends[-1][0]} {ends[-1][1]} C896 486 906 420 952 384"),
        [dip.faint() for dip in dips],
        dips[0].guides()[0],
    ]


def _inked(stroke):
    return shape(line(stroke.data, INK_RED, 7))


def _balloon(q, colour, has_string):
    """It leans so that its knot is on the letter's stem, and the bowl is inked on it already."""
    skin = path("M0 -56C34 -56 53 -32 53 -4C53 30 26 58 0 70C-26 58 -53 30 -53 -4C-53 -32 -34 -56 0 -56Z", colour)
    shine = line(arc(0, -2, 26, 240, 295), lighten(colour, 0.7), 6)
    knot = polygon([(0, 66), (9, 81), (-9, 81)], darken(colour, 0.15), stroke=darken(colour, 0.15), width=4)
    scale, (bowl, stem) = _Q_SPACE / 100, q.strokes
    pose = {"x": q.x, "y": q.baseline - 50 * scale, "rotation": -31, "scale": scale}
    track = shape(line(stem.data, translucent(WHITE, 0.75), 15), line(stem.dashes(9), SLATE, 3))
    string = _inked(stem) if has_string else shape(circle(*stem.point(0), 9, GREEN))
    body, tie = shape(skin, shine).but(**pose), shape(knot).but(**pose)
    return [body, None if has_string else track, tie, _inked(bowl), string]


def balloons():
    """The first has its string already."""
    cells = SHEET.inset(16, 0).columns(4)
    letters = [Writing("q", cell.x, baseline, _Q_SPACE) for cell, baseline in zip(cells, (356, 396, 346, 390))]
    colours = ("#ffd966", "#8fd3f7", "#c9b2f2", "#9fe0a4")
    return [
        paper(SHEET, _SKY),
        _ground("#fbe9bd", 56),
        _cloud(250, 490, 0.8),
        _cloud(716, 480, 0.7),
        _cloud(520, 166, 0.7),
        [_balloon(q, colour, has_string=q is letters[0]) for q, colour in zip(letters, colours)],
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
    letters = [Writing("s", cell.x - 22, 508, 272) for cell in SHEET.inset(30, 0).columns(3)]
    return [
        paper(SHEET, "#f6fbea"),
        _ground(_GRASS, 56),
        [picture(name, 56).at(x, 566) for name, x in (("mushroom", 470), ("herb", 790), ("blossom", 1064))],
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
    p = Writing("p", SHEET.x, 438, 144)
    wand = shape(line("M0 34V110", ORANGE, 9), circle(0, 0, 32, "#e3f3fe", stroke=ORANGE, width=9))
    rings = ((290, 360, 44), (270, 215, 60), (410, 200, 36), (900, 220, 62), (1030, 350, 44), (930, 490, 54))
    return [
        paper(SHEET),
        grid(SHEET.x - 160, 438, 320, 144),
        p.faint(),
        p.guides(),
        wand.but(rotation=32).at(290, 494),
        picture("bubbles", 96).at(378, 452),
        [_bubble(radius).at(x, y) for x, y, radius in rings],
    ]
