"""The course's colours."""

WHITE = "#ffffff"
INK = "#37343a"
SOFT_INK = "#66626b"
FAINT = "#dedbd5"
CREAM = "#fff6e0"
SHADOW = "#1a2b3c26"
CLEAR = "#ffffff00"  # unseen, but hit by the pointer

INITIAL = "#1b6ed1"
FINAL = "#e0402e"
WHOLE = "#7b45c4"  # syllables that are read in one piece

RED = "#e53935"
ORANGE = "#fb8c00"
AMBER = "#f9a825"
YELLOW = "#fdd835"
GREEN = "#43a047"
TEAL = "#00a79d"
BLUE = "#1e88e5"
PURPLE = "#8e6bd8"
PINK = "#ec6a9c"
BROWN = "#a1703f"
SLATE = "#607d8b"

PICTURE_EDGE = "#f5c36b"
SYLLABLE_EDGE = "#8cc1f2"


def mix(colour, other, share):
    """`colour` moved `share` of the way to `other`."""
    channels = zip(bytes.fromhex(colour[1:7]), bytes.fromhex(other[1:7]))
    return "#" + bytes(round(a + (b - a) * share) for a, b in channels).hex()


def lighten(colour, share):
    return mix(colour, WHITE, share)


def darken(colour, share):
    return mix(colour, "#000000", share)


def translucent(colour, alpha):
    return f"{colour[:7]}{round(alpha * 255):02x}"
