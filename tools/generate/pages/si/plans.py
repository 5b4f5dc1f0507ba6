"""What each lesson's page explores and asks."""

from typing import NamedTuple

from ...curriculum import LESSONS, LETTERS, WORDS, look_alikes
from ...kit.pinyin import syllable
from .exhibits import MouthExhibit, RoadExhibit, WordExhibit


class Plan(NamedTuple):
    exhibits: list  # the four cards
    letters: list  # of the first question: the one that is heard, then three others
    dictated: WordExhibit  # the second asks for its tone
    read: object  # the third shows the syllable of this one of the exhibits


# Lesson: the first question's vowels, the second's word, the third's tone.
_TONE_LESSONS = {
    2: ("a2 a1 a3 a4", "马", 4),
    3: ("o1 a1 e1 o4", "蘑菇", 3),
    4: ("e3 o3 a3 e4", "鹅", 1),
}

# Lesson: the cards, the second question's word, and the card that the third is about. Short words stand where the
# segments are short. The second's word has one tone in it, and is no numeral, which would look like the tone's number.
# No picture has ǖ, so the mouth that says ü stands for it.
_LETTER_LESSONS = {
    6: ("衣服 梨 椅子 蜜蜂", "梨", "椅子"),
    7: ("书 狐狸 鼓 兔子", "鼓", "兔子"),
    8: ("ü 鱼 雨 绿色", "雨", "绿色"),
    10: ("鱼 鸭子 椅子 衣服", "鱼", "鸭子"),
    11: ("五 袜子 乌龟 蜗牛", "乌龟", "蜗牛"),
    13: ("笔 爸爸 鼻子 菠萝", "笔", "鼻子"),
    14: ("葡萄 皮球 披萨 爬山", "葡萄", "皮球"),
    15: ("马 妈妈 蘑菇 蜜蜂", "马", "妈妈"),
    16: ("斧子 沙发 蝙蝠 理发", "斧子", "沙发"),
    18: ("大象 笛子 地图 打针", "笛子", "大象"),
    19: ("塔 兔子 梯子 土豆", "塔", "梯子"),
    20: ("牛 泥巴 奶奶 女孩", "泥巴", "女孩"),
    21: ("梨 鹿 喇叭 蜡烛", "鹿", "喇叭"),
    23: ("鼓 狗 鸽子 西瓜", "鼓", "鸽子"),
    24: ("哭 裤子 卡车 蝌蚪", "哭", "卡车"),
    25: ("花 狐狸 河马 老虎", "狐狸", "河马"),
    27: ("鸡 橘子 锯子 吉他", "鸡", "橘子"),
    28: ("七 旗子 企鹅 气球", "旗子", "气球"),
    29: ("虾 洗 西瓜 游戏", "洗", "西瓜"),
    31: ("紫色 足球 自行车 嘴巴", "足球", "自行车"),
    32: ("刺猬 擦 磁铁 厕所", "擦", "刺猬"),
    33: ("四 螺丝 披萨 紫色", "伞", "螺丝"),
    35: ("纸 猪 竹子 蜘蛛", "猪", "竹子"),
    36: ("尺子 车 茶 厨师", "车", "茶"),
    37: ("狮子 书 蛇 树", "蛇", "树"),
    38: ("热 肉 日历 人", "热", "日历"),
}


def _rivals(letter, lesson):
    """Three known letters, look-alikes first. The vowel heard in the letter's name (i in yī) would not be wrong."""
    candidates = dict.fromkeys([*look_alikes(letter, lesson), *reversed(lesson.taught)])
    return [other for other in candidates if other not in (letter, LETTERS[letter].name.final)][:3]


def _tone_plan(lesson, vowels, dictated, tone):
    (letter,) = lesson.letters
    roads = [RoadExhibit(toned) for toned in LETTERS[letter].name.four_tones]
    return Plan(roads, list(map(syllable, vowels.split())), WordExhibit(WORDS[dictated], letter), roads[tone - 1])


def _letter_plan(lesson, cards, dictated, read):
    (letter,) = lesson.letters
    exhibits = {
        name: MouthExhibit(LETTERS[letter].name) if name == letter else WordExhibit(WORDS[name], letter)
        for name in cards.split()
    }
    letters = [letter, *_rivals(letter, lesson)]
    return Plan(list(exhibits.values()), letters, WordExhibit(WORDS[dictated], letter), exhibits[read])


PLANS = {
    **{number: _tone_plan(LESSONS[number], *row) for number, row in _TONE_LESSONS.items()},
    **{number: _letter_plan(LESSONS[number], *row) for number, row in _LETTER_LESSONS.items()},
}
