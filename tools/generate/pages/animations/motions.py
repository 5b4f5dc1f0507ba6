"""Little motions, as the poses that a picture goes through before it comes back to rest, and which word has which."""

from typing import NamedTuple


class Pose(NamedTuple):
    """Counted from the picture at rest."""

    x: float = 0
    y: float = 0
    rotation: float = 0
    scale: float = 1


def rock(degrees):
    return Pose(rotation=degrees), Pose(rotation=-degrees), Pose(rotation=degrees / 2)


def twice(pose):
    return pose, Pose(), pose


HOP = Pose(y=-14, rotation=-5), Pose(), Pose(y=-14, rotation=5)
FLOAT = Pose(-14, -10, -5), Pose(0, 6), Pose(14, -10, 5)
GLIDE = Pose(x=16), Pose(x=-18)
BEAT = twice(Pose(scale=1.1))

_WORD_MOTIONS = (
    (HOP, "马 鹿 驴 兔子 青蛙 狗 猪 鸡 鸭子 狐狸 松鼠 老虎 狮子 牛 皮球 足球 女孩 爬山"),
    (FLOAT, "鱼 虾 蝌蚪 鸟 鸽子 蜜蜂 蝙蝠 飞机 气球 叶子 蜘蛛"),
    (GLIDE, "车 卡车 自行车 蜗牛 乌龟 蛇 刺猬 河马 大象 锯子"),
    (BEAT, "鼓 喇叭 鼻子 热 哭 嘘 日出 房子 塔 沙发"),
)


def motion_of(word):
    return next((poses for poses, words in _WORD_MOTIONS if word.hanzi in words.split()), rock(8))
