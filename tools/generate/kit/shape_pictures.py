"""The pictures in which a child can see each letter, and the faces that show how the vowels are said.

The drawings in content/art/shapes are in the coordinates of `alphabet`, with the letter centred on x = 0. Their view
boxes are tight, since a turning picture costs as much for its clear margins as for its paint.
"""

from pathlib import Path
from xml.etree import ElementTree

from .alphabet import SPACE
from .pieces import art, group, picture

# Each letter's drawing, and the square round what it shows: the middle's x and y, and its side.
_DRAWINGS = {
    "a": ("girl", 2, -22, 196),
    "o": ("rooster", -4, -62, 226),
    "e": ("goose", 0, -66, 224),
    "i": ("shirt", 0, -80, 212),
    "u": ("nest", 0, -42, 216),
    "ü": ("fish", -4, -70, 156),
    "y": ("branch", 0, -26, 220),
    "w": ("roofs", 0, -40, 210),
    "b": ("radio", 25, -88, 198),
    "p": ("flag", 0, -17, 216),
    "m": ("two-doors", 0, -75, 212),
    "f": ("walking-stick", 4, -84, 202),
    "d": ("drum", -16, -84, 210),
    "t": ("umbrella", -6, -84, 196),
    "n": ("one-door", 0, -75, 176),
    "l": ("flute", 2, -74, 228),
    "g": ("wreath", 40, -36, 236),
    "k": ("kick", 14, -85, 194),
    "h": ("chair", 12, -90, 198),
    "j": ("chick", -36, -26, 250),
    "q": ("balloon", 2, -14, 186),
    "x": ("scissors", 0, -38, 156),
    "z": ("duck", 14, -46, 200),
    "c": ("hedgehog", 6, -50, 156),
    "s": ("snake", 13, -54, 146),
    "zh": ("knitting", 0, -56, 266),
    "ch": ("meal", 10, -72, 256),
    "sh": ("lion", 4, -96, 210),
    "r": ("seedling", -6, -62, 160),
}

# Noto pictures that complete a drawing: name, x, y, size.
_COMPANIONS = {"g": ("dove", 80, -92, 124), "zh": ("yarn", -56, 36, 84), "sh": ("lion", 18, -134, 120)}

# What is drawn in a file of its own, so that it can move.
_LOOSE_PARTS = {
    "o": "crowing",
    "ü": "bubbles",
    "w": "smoke",
    "b": "radio-notes",
    "d": "drumstick",
    "t": "rain",
    "l": "flute-notes",
    "k": "football",
    "j": "ladybird",
    "x": "blade",
}


def _placed_art(name):
    file = Path(__file__).parents[3] / "content" / "art" / "shapes" / f"{name}.svg"
    left, top, width, height = map(int, ElementTree.parse(file).getroot().get("viewBox").split())
    return art(f"shapes/{name}", width, height).at(left, top)


def shape_layers(letter):
    """The drawing, then its loose part or companion if it has one, in the coordinates of `alphabet`."""
    names = filter(None, (_DRAWINGS[letter][0], _LOOSE_PARTS.get(letter)))
    pieces = [_placed_art(name) for name in names]
    if letter in _COMPANIONS:
        name, x, y, size = _COMPANIONS[letter]
        pieces.append(picture(name, size).at(x, y))
    return pieces


def _drawing(letter):
    return group(shape_layers(letter))


def shape_picture(letter, x=0, baseline=0, space=SPACE):
    """Lies under the `Writing` of the same arguments, between the outer lines and within 1.5 spaces of x."""
    return group(_drawing(letter).scaled(space / SPACE)).sized(3 * space, 3 * space).at(x, baseline)


def shape_icon(letter, x, y, size):
    """The picture on its own, filling a square of that size centred on x, y."""
    _, middle_x, middle_y, side = _DRAWINGS[letter]
    scale = size / side
    return group(_drawing(letter).scaled(scale).at(-middle_x * scale, -middle_y * scale)).sized(size, size).at(x, y)


def icon_pose(letter, x, y, size, space):
    """The item fields that make the `shape_picture` of that `space` stand like the `shape_icon`, for a tween."""
    _, middle_x, middle_y, side = _DRAWINGS[letter]
    scale = size / side
    return {"x": x - middle_x * scale, "y": y - middle_y * scale, "scale": scale * SPACE / space}


def mouth(sound, size):
    """A girl's face saying a vowel, m, f or zh, or at rest for None; all are alike but for the mouth. Centred."""
    return picture(f"/art/mouths/{(sound or 'rest').replace('ü', 'v')}.svg", size)
