"""The controls of the activity menus, which are the same in every lesson: clips that show no hand cursor."""

from .buttons import back_button
from .cards import as_item, card
from .palette import BLUE, GREEN, ORANGE, PINK, PURPLE, lighten
from .phrases import caption, phrase
from .pieces import group, picture, shape
from .shapes import circle

_ACTIVITIES = (
    (phrase("动画", "dong4 hua4"), "television", ORANGE),
    (phrase("选一选", "xuan3 yi5 xuan3"), "magnifying-glass-tilted-left", GREEN),
    (phrase("游戏", "you2 xi4"), "video-game", PINK),
    (phrase("写一写", "xie3 yi5 xie3"), "pencil", BLUE),
    (phrase("拼一拼", "pin1 yi5 pin1"), "puzzle-piece", PURPLE),
)


def _activity(name, icon, colour):
    badge = [shape(circle(0, -40, 60, lighten(colour, 0.75))), picture(icon, 90).at(0, -40)]
    return as_item(card(176, 220, badge, caption(name, 34, fit=156).at(0, 63), edge=lighten(colour, 0.25)))


ACTIVITIES = [_activity(*each).symbol(f"Activity{n}").named(f"a{n}") for n, each in enumerate(_ACTIVITIES, 1)]
BACK_CLIP = group(back_button(hand=False)).symbol("BackClip").named("_back")
