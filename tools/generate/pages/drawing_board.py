"""The games that are a drawing board."""

from ..curriculum import LESSONS, WORDS
from ..kit.figures import guide
from ..kit.frame import BAR
from ..kit.game import game_page
from ..kit.layout import row
from ..kit.phrases import phrase
from ..kit.scenery import scenery
from ..rows import read_rows
from . import _tracing_scenes as scenes
from ._paper import CLEAR_BUTTONS, SHEET, board
from ._worksheets import copying, joining, letter_tracing, tone_marking

# Apart from the switch buttons, which would wipe the drawing too.
_TOOLS = row(CLEAR_BUTTONS, BAR._replace(left=SHEET.right - 220, right=SHEET.right - 20), gap=24)

_JOIN = phrase("拼一拼，画线连一连", "pin1 yi5 pin1 hua4 xian4 lian2 yi5 lian2")
_COPY = phrase("先描一描，再写一写", "xian1 miao2 yi5 miao2 zai4 xie3 yi5 xie3")
_TRACE = phrase("拼一拼，描一描", "pin1 yi5 pin1 miao2 yi5 miao2")
_STRINGS = phrase("给气球画线，变成{}", "gei3 qi4 qiu2 hua4 xian4 bian4 cheng2", "q")
_MARK = phrase("描出四个声调", "miao2 chu1 si4 ge4 sheng1 diao4")


def _traced(task, scene):
    return task, [scene, board(SHEET)]


def _pages():
    return {
        (5, 1): (phrase("描一描{}{}{}", "miao2 yi5 miao2", *"aoe"), letter_tracing("aoe")),
        (7, 1): _traced(phrase("描{}，送乌鸦回家", "miao2 song4 wu1 ya1 hui2 jia1", "u"), scenes.crows_way()),
        (12, 3): (_JOIN, joining("ya1 ya2 wa2 wo3", "honeybee", "sunflower", seed=6)),
        (17, 2): (_MARK, tone_marking("aou", initial="p")),
        (17, 4): (_COPY, copying({"fa1": WORDS["沙发"], "fu2": WORDS["蝙蝠"]})),
        (22, 2): (_MARK, tone_marking("uea")),
        (28, 1): _traced(_STRINGS, scenes.balloons()),
        (30, 1): (_TRACE, copying(dict.fromkeys(("ju5", "qu5", "xu5")))),
        (33, 1): _traced(phrase("沿着小蛇描{}", "yan2 zhe5 xiao3 she2 miao2", "s"), scenes.snakes()),
        (34, 2): (_JOIN, joining("ca1 ce4 cu4 cao3", "chipmunk", "chestnut", seed=2)),
        (39, 1): (_JOIN, joining("zha1 zhe4 zhu1", "automobile", "house", seed=39)),
    }


def modules():
    pages = _pages()
    for entry in read_rows("activities/drawing_board"):
        task, content = pages[entry.lesson, entry.game]
        tools = _TOOLS if entry.get("clears", True) else None
        backdrop = scenery(LESSONS[entry.lesson].unit, bare=True)
        yield game_page(entry.lesson, entry.game, "drawing_board", task, guide(), content, tools, backdrop=backdrop)
