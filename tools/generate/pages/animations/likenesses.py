"""Each letter's shape picture: what the guide says of it, and what it does meanwhile."""

from ...kit.alphabet import SPACE as DRAWN_SPACE
from ...kit.letters import Writing
from ...kit.phrases import phrase
from ...kit.pieces import group
from ...kit.shape_pictures import icon_pose, shape_layers
from .motions import Pose, rock, twice

LIKENESSES = {
    "a": phrase("张大嘴巴", "zhang1 da4 zui3 ba5"),
    "o": phrase("公鸡打鸣", "gong1 ji1 da3 ming2"),
    "e": phrase("白鹅倒影", "bai2 e2 dao4 ying3"),
    "i": phrase("一件衣服", "yi2 jian4 yi1 fu5"),
    "u": phrase("乌鸦做窝", "wu1 ya1 zuo4 wo1"),
    "ü": phrase("小鱼吐泡泡", "xiao3 yu2 tu3 pao4 pao5"),
    "y": phrase("一个树杈", "yi2 ge4 shu4 cha4"),
    "w": phrase("屋顶相连", "wu1 ding3 xiang1 lian2"),
    "b": phrase("收听广播", "shou1 ting1 guang3 bo1"),
    "p": phrase("一面小旗", "yi2 mian4 xiao3 qi2"),
    "m": phrase("两个门洞", "liang3 ge4 men2 dong4"),
    "f": phrase("一根拐杖", "yi4 gen1 guai3 zhang4"),
    "d": phrase("咚咚敲鼓", "dong1 dong1 qiao1 gu3"),
    "t": phrase("伞柄朝下", "san3 bing3 chao2 xia4"),
    "n": phrase("一个门洞", "yi2 ge4 men2 dong4"),
    "l": phrase("一根笛子", "yi4 gen1 di2 zi5"),
    "g": phrase("鸽子送花", "ge1 zi5 song4 hua1"),
    "k": phrase("伸腿踢球", "shen1 tui3 ti1 qiu2"),
    "h": phrase("一把椅子", "yi4 ba3 yi3 zi5"),
    "j": phrase("小鸡捉虫", "xiao3 ji1 zhuo1 chong2"),
    "q": phrase("一个气球", "yi2 ge4 qi4 qiu2"),
    "x": phrase("一把剪刀", "yi4 ba3 jian3 dao1"),
    "z": phrase("一只小鸭", "yi4 zhi1 xiao3 ya1"),
    "c": phrase("一只刺猬", "yi4 zhi1 ci4 wei5"),
    "s": phrase("一条小蛇", "yi4 tiao2 xiao3 she2"),
    "zh": phrase("织毛衣", "zhi1 mao2 yi1"),
    "ch": phrase("大口吃面", "da4 kou3 chi1 mian4"),
    "sh": phrase("一头狮子", "yi4 tou2 shi1 zi5"),
    "r": phrase("一棵小苗", "yi4 ke1 xiao3 miao2"),
}

_STILL = (0, 0), ()
_NOTES = Pose(4, -10, 7), Pose(0, 2), Pose(-4, -10, -7)

# For each of `shape_layers`, the point it turns about and its poses, in the drawing's coordinates.
_ACTS = {
    "a": [((-5, 74), rock(6))],
    "o": [((0, 34), twice(Pose(rotation=8))), ((-70, -122), twice(Pose(18, -16, 8, 1.25)))],
    "e": [((0, -30), (Pose(x=6), Pose(x=-14)))],
    "i": [((0, -166), rock(6))],
    "u": [((0, 10), rock(6))],
    "ü": [((0, -50), rock(5)), ((0, -128), (Pose(-30, 20, 0, 0.2), Pose(0, -4, 0, 1.1)) * 2)],
    "y": [((-32, 73), rock(6))],
    "w": [_STILL, ((76, -104), twice(Pose(-6, -4, -30, 1.3)))],
    "b": [((25, 10), twice(Pose(scale=1.04))), ((54, -140), _NOTES)],
    "p": [((-40, 88), rock(6))],
    "m": [((0, 8), twice(Pose(scale=1.05)))],
    "f": [((20, -170), twice(Pose(0, -4, 10)))],
    "d": [((0, 16), (Pose(), Pose(scale=0.94)) * 2), ((38, -9), (Pose(rotation=16), Pose(6, 0, -24)) * 2)],
    "t": [((0, -9), rock(4)), ((0, -90), (Pose(y=-12), Pose(y=30)) * 2)],
    "n": [((0, 8), twice(Pose(scale=1.05)))],
    "l": [((0, -90), rock(5)), ((0, -100), _NOTES)],
    "g": [((30, -90), rock(4)), ((50, -92), twice(Pose(0, -8, -12)))],
    "k": [((-31, 0), (Pose(rotation=6), Pose(rotation=-9))), ((76, -28), (Pose(), Pose(16, -110, 120)))],
    "h": [((12, 0), rock(5))],
    "j": [((-30, 94), twice(Pose(0, -14, 4))), ((10, -132), (Pose(36, -10, 30), Pose(-6, -8, -20), Pose(40, 4, 40)))],
    "q": [((39, 74), (Pose(0, -8, -7), Pose(0, 2, 4), Pose(0, -8, -4)))],
    "x": [((0, -50), twice(Pose(rotation=24))), ((0, -50), twice(Pose(rotation=-24)))],
    "z": [((14, 14), (Pose(6, 0, 3), Pose(-14, 0, -3)))],
    "c": [((0, -50), (Pose(6, 0, 25), Pose(-8, 0, -40)))],
    "s": [((0, -9), (Pose(-6, 0, -8), Pose(-4, 0, 3), Pose(-6, 0, -5)))],
    "zh": [((0, -50), rock(2)), ((-56, 36), (Pose(30, 0, 60), Pose(-14, 0, -30)))],
    "ch": [((0, 20), twice(Pose(scale=1.05)))],
    "sh": [_STILL, ((18, -110), rock(12))],
    "r": [((-24, 14), (Pose(scale=0.55), Pose(scale=0.8), Pose(scale=1.06)))],
}


class Likeness:
    """The shape picture on the board, filling a square of that size, with its parts as `actors` that `bring` makes."""

    def __init__(self, letter, x, y, size, bring):
        self.letter = letter
        pose = icon_pose(letter, x, y, size, DRAWN_SPACE)
        self._origin, self._scale = (pose["x"], pose["y"]), pose["scale"]
        pivots = (pivot for pivot, _ in _ACTS[letter])
        self.actors = [bring(self._hinged(*pair)) for pair in zip(shape_layers(letter), pivots, strict=True)]

    def _hinged(self, layer, pivot):
        x, y = (self._scale * along for along in pivot)
        return group(group(layer).scaled(self._scale).at(-x, -y)).at(self._origin).moved(x, y)

    def act(self, film, frames):
        with film.together():
            for actor, (_, poses) in zip(self.actors, _ACTS[self.letter]):
                film.perform(actor, poses, frames, self._scale)

    def writing(self):
        """The letter where it lies in the picture."""
        return Writing(self.letter, *self._origin, self._scale * DRAWN_SPACE)
