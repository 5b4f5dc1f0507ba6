"""The round buttons, centred on their origins and still to be named: `PLAY.named("_play")`."""

from .palette import AMBER, BLUE, GREEN, ORANGE, PINK, PURPLE, RED, SHADOW, SLATE, TEAL, WHITE, YELLOW, darken, lighten
from .pieces import button, group, shape, sound
from .shapes import arc, circle, line, linear, path, polygon, rect
from .text import text

RADIUS = 40


def _solid(*points):
    return polygon(points, WHITE, stroke=WHITE, width=5, join="round")


# Pictograms for a button of RADIUS.
ARROW_ICON = shape(_solid((19, 0), (2, -16), (2, -6), (-17, -6), (-17, 6), (2, 6), (2, 16)))
PLAY_ICON = shape(_solid((-9, -15), (17, 0), (-9, 15)))
SPEAKER_ICON = shape(
    _solid((-18, -5), (-11, -5), (-1, -14), (-1, 14), (-11, 5), (-18, 5)),
    line(arc(2, 0, 9, -42, 42), WHITE, 4),
    line(arc(2, 0, 18, -45, 45), WHITE, 4),
)
_REPLAY_ICON = shape(line(arc(0, 1, 16, 30, 315), WHITE, 7), _solid((18, -17), (18, -4), (5, -4)))
_PAUSE_ICON = shape(rect(x, -16, 10, 32, WHITE, 4) for x in (-14, 4))
_UNDO_ICON = shape(line("M-8 -7L5 -7C22 -7 22 17 5 17L-7 17", WHITE, 7), _solid((-19, -7), (-9, -16), (-9, 2)))
_BIN_ICON = shape(
    line("M-16 -13L16 -13M-4 -18L4 -18", WHITE, 5),
    path("M-14 -7L14 -7L11 18Q11 21 8 21L-8 21Q-11 21 -11 18Z", WHITE),
    line("M-5 -1L-4 14M5 -1L4 14", PINK, 3),
)
_WINDOW_ICON = shape(rect(-16, -13, 32, 26, radius=4, stroke=WHITE, width=5), rect(-16, -13, 32, 8, WHITE, 3))
_FULL_ICON = shape(line("M-15 -6L-15 -15L-6 -15M6 -15L15 -15L15 -6M15 6L15 15L6 15M-6 15L-15 15L-15 6", WHITE, 6))
_CROSS_ICON = shape(line("M-12 -12L12 12M12 -12L-12 12", WHITE, 8))


def disc(colour, icon, radius=RADIUS, ring=WHITE):
    """The look of a round button, without its states."""
    body = shape(
        circle(0, 3, RADIUS, SHADOW),
        circle(0, 0, RADIUS, ring),
        circle(0, 0, RADIUS - 4, linear(0, -RADIUS, 0, RADIUS, lighten(colour, 0.2), darken(colour, 0.04))),
    )
    return group(body, icon).sized(2 * RADIUS, 2 * RADIUS).scaled(radius / RADIUS)


def round_button(colour, icon, radius=RADIUS, *, ring=WHITE, says=sound("click"), hand=True):
    """`icon` is any centred piece of about 44 pixels; it is scaled with the button."""
    up = disc(colour, icon, radius, ring)
    over = disc(lighten(colour, 0.16), icon, radius * 1.1, ring)
    down = disc(darken(colour, 0.16), icon, radius * 0.94, ring)
    return button(up, over, down, shape(circle(0, 0, radius + 2)), says=says, hand=hand).sized(2 * radius, 2 * radius)


def back_button(hand=True):
    return round_button(ORANGE, ARROW_ICON.mirrored(), 43, hand=hand)


def number_button(number, current=False):
    """Leads to a game or page; the current one is larger, green and ringed with gold."""
    digit = text(str(number), 50, WHITE, bold=True).at(0, 18)
    if current:
        return round_button(GREEN, digit, 45, ring=YELLOW).symbol(f"CurrentNumber{number}")
    return round_button(BLUE, digit, 36).symbol(f"Number{number}")


def speaker_button(said=None, radius=RADIUS):
    """A loudspeaker that says something; silent without `said`, for code that starts the sound itself."""
    return round_button(TEAL, SPEAKER_ICON, radius, says=said)


BACK = back_button().symbol("Back")
PLAY = round_button(GREEN, PLAY_ICON).symbol("Play")
PAUSE = round_button(AMBER, _PAUSE_ICON).symbol("Pause")
REPLAY = round_button(BLUE, _REPLAY_ICON).symbol("Replay")
AGAIN = round_button(GREEN, _REPLAY_ICON).symbol("Again")
START = round_button(GREEN, PLAY_ICON, 68).symbol("Start")
NEXT = round_button(PURPLE, ARROW_ICON).symbol("Next")
PREVIOUS = round_button(PURPLE, ARROW_ICON.mirrored()).symbol("Previous")
UNDO = round_button(PURPLE, _UNDO_ICON).symbol("Undo")
CLEAR_ALL = round_button(PINK, _BIN_ICON).symbol("ClearAll")

WINDOW = round_button(SLATE, _WINDOW_ICON, 23, says=None)
FULL_SCREEN = round_button(SLATE, _FULL_ICON, 23, says=None)
EXIT = round_button(RED, _CROSS_ICON, 23, says=None)
