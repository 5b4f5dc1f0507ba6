"""What the course teaches: its units, lessons, letters and words (words.tsv)."""

import csv
from dataclasses import dataclass
from pathlib import Path

from .kit.pinyin import NEUTRAL, VOWELS, Syllable, syllable, syllables


@dataclass(frozen=True)
class Phrase:
    hanzi: str
    syllables: tuple[Syllable, ...]

    @property
    def text(self) -> str:
        return " ".join(part.text for part in self.syllables)

    @property
    def stem(self) -> str:
        return "_".join(part.stem for part in self.syllables)


@dataclass(frozen=True)
class Word(Phrase):
    picture: str  # a Noto name, or "/art/words/pagoda.svg" for one of our own

    def index_of(self, letter: str) -> int:
        """Which syllable shows the letter: the first with a tone that has it as its initial or as its whole final."""
        for index, part in enumerate(self.syllables):
            if letter in (part.initial, part.final) and part.tone != NEUTRAL:
                return index
        raise ValueError(f"{self.hanzi} ({self.text}) does not show {letter}")

    def syllable_of(self, letter: str) -> Syllable:
        return self.syllables[self.index_of(letter)]


@dataclass(frozen=True)
class Letter:
    text: str
    name: Syllable  # what the voice says for it: bō for b
    look_alikes: tuple[str, ...]  # the most easily confused first
    words: tuple[Word, ...]  # the best first; no two share a picture

    @property
    def is_vowel(self) -> bool:
        return self.text in VOWELS


@dataclass(frozen=True)
class Unit:
    number: int
    scenery: str
    colour: str  # strong enough to carry white text
    tint: str  # pale enough to lie behind a letter
    lessons: range  # the last of them is the review


@dataclass(frozen=True)
class Lesson:
    number: int
    kind: str  # "letter", "tones" (one vowel in its four tones) or "review" (a chain of games, no activity menu)
    letters: tuple[str, ...]
    unit: Unit

    @property
    def has_menu(self) -> bool:
        return self.kind != "review"

    @property
    def title(self) -> str:
        if self.kind == "tones":
            return " ".join(toned.text for toned in LETTERS[self.letters[0]].name.four_tones)
        return " ".join(self.letters)

    @property
    def taught(self) -> tuple[str, ...]:
        """Every letter a child knows at the end of this lesson."""
        lessons = (LESSONS[number] for number in range(1, self.number + 1))
        return tuple(dict.fromkeys(letter for lesson in lessons for letter in lesson.letters))


def _read_words() -> dict[str, Word]:
    with open(Path(__file__).with_name("words.tsv"), encoding="utf-8", newline="") as file:
        rows = csv.DictReader(file, delimiter="\t")
        return {row["hanzi"]: Word(row["hanzi"], syllables(row["pinyin"]), row["picture"]) for row in rows}


WORDS = _read_words()

TONE_NAMES = {
    1: Phrase("一声", syllables("yi1 sheng1")),
    2: Phrase("二声", syllables("er4 sheng1")),
    3: Phrase("三声", syllables("san1 sheng1")),
    4: Phrase("四声", syllables("si4 sheng1")),
}

# Letter, name, look-alikes, words. Words whose syllable needs only the letters taught so far come first.
_LETTER_ROWS = (
    ("a", "a1", "o e d", "妈妈 茶 马 爸爸 八 喇叭 蚂蚁 蜡笔 卡车 鲨鱼"),
    ("o", "o1", "a e c", "菠萝 蘑菇 蜗牛 墨镜 摩托车 魔法棒"),
    ("e", "e1", "o a c", "鹅 鳄鱼 车 蛇 鸽子 河马 荷花"),
    ("i", "i1", "u e a j l", "鸡 梨 笔 蜜蜂 衣服 鼻子 椅子 梯子 旗子"),
    ("u", "u1", "i o a ü n", "书 狐狸 鼓 兔子 猪 树 裤子 鹿"),
    ("ü", "ü1", "u i o", "女孩 绿色 驴 鱼 雨 玉米 橘子 锯子"),
    ("y", "yi1", "u i ü w", "鸭子 鱼 椅子 衣服 牙齿 玉米 雨 叶子 爷爷 月亮"),
    ("w", "wu1", "y u ü m", "袜子 乌龟 蜗牛 五 蛙 乌鸦 蚊子 围巾 碗 望远镜"),
    ("b", "bo1", "d p q o a", "爸爸 鼻子 笔 菠萝 八 斑马 饼干 棒棒糖"),
    ("p", "po1", "b q d y o", "葡萄 皮球 披萨 爬山 苹果 螃蟹 泡泡 瓢虫 拼图 跑步"),
    ("m", "mo1", "n w u p", "马 蘑菇 蜜蜂 妈妈 米饭 木头 蚂蚁 猫 门"),
    ("f", "fo1", "t b p i", "斧子 沙发 蝙蝠 理发 发烧 飞机 房子 风筝 帆船 肥皂 飞碟"),
    ("d", "de1", "b p q a", "大象 笛子 地图 打针 地球 蛋糕 灯泡 袋鼠 电话"),
    ("t", "te1", "f d i l", "兔子 梯子 塔 土豆 图 桃子 太阳 糖 甜甜圈 拖鞋"),
    ("n", "ne1", "m u h w", "女孩 牛 鸟 奶奶 牛奶 柠檬 闹钟 奶瓶"),
    ("l", "le1", "i t f", "梨 鹿 喇叭 蜡烛 驴 绿色 礼物 蜡笔 辣椒 老虎"),
    ("g", "ge1", "q p y d", "鸽子 鼓 西瓜 狗 骨头 钢琴 公交车"),
    ("k", "ke1", "h f t b", "卡车 裤子 蝌蚪 哭 咖啡 筷子 恐龙 孔雀 考拉 口红"),
    ("h", "he1", "n b k", "河马 狐狸 老虎 花 荷花 蝴蝶 胡萝卜 猴子 火 海豚"),
    ("j", "ji1", "i g y", "鸡 橘子 锯子 吉他 鸡蛋 机器人 剪刀 饺子"),
    ("q", "qi1", "p g d b", "气球 旗子 企鹅 七 汽车 茄子 裙子 青蛙"),
    ("x", "xi1", "k y w", "西瓜 洗 虾 鞋子 犀牛 西红柿 熊猫 香蕉 星星 雪人"),
    ("z", "zi1", "s c x zh", "足球 自行车 紫色 嘴巴 写字 钻石 走路"),
    ("c", "ci1", "e o s z ch", "刺猬 磁铁 擦 厕所 草莓 彩虹 菜 苍蝇"),
    ("s", "si1", "z c x sh", "四 洒水 螺丝 伞 松鼠 扫把 松树 蒜 三明治"),
    ("zh", "zhi1", "z ch sh h", "猪 蜘蛛 纸 竹子 直升机 蜡烛 章鱼 帐篷 照相机 钟"),
    ("ch", "chi1", "c zh sh h", "车 尺子 茶 厨师 虫子 船 床 长颈鹿 锤子"),
    ("sh", "shi1", "s ch zh", "狮子 书 蛇 树 鲨鱼 老鼠 沙发 手"),
    ("r", "ri1", "n l f", "热 日历 肉 人 日出 热狗"),
)

LETTERS = {
    text: Letter(text, syllable(name), tuple(look_alikes.split()), tuple(WORDS[hanzi] for hanzi in words.split()))
    for text, name, look_alikes, words in _LETTER_ROWS
}

# Scenery, colour, tint, and the letters of the unit's menu lessons.
_UNIT_ROWS = (
    ("meadow", "#43a047", "#e9f6dc", ("a o e", "a", "o", "e")),
    ("pond", "#00a0a8", "#dcf4f2", ("i", "u", "ü")),
    ("farm", "#e08e00", "#fff2cf", ("y", "w")),
    ("orchard", "#e5533d", "#ffe8df", ("b", "p", "m", "f")),
    ("classroom", "#8e63ce", "#efe7fb", ("d", "t", "n", "l")),
    ("riverside", "#2f8fdd", "#dff0fd", ("g", "k", "h")),
    ("seaside", "#f2762e", "#ffeed9", ("j", "q", "x")),
    ("forest", "#2e7d5b", "#dff1e4", ("z", "c", "s")),
    ("town", "#dc5590", "#fde6ef", ("zh", "ch", "sh", "r")),
)


def _lay_out_course() -> tuple[dict[int, Unit], dict[int, Lesson]]:
    units, lessons = {}, {}
    for number, (scenery, colour, tint, menu_lessons) in enumerate(_UNIT_ROWS, 1):
        first = len(lessons) + 1
        unit = units[number] = Unit(number, scenery, colour, tint, range(first, first + len(menu_lessons) + 1))
        known = []
        for lesson, names in zip(unit.lessons, menu_lessons):
            letters = tuple(names.split())
            new = [letter for letter in letters if letter not in known]
            lessons[lesson] = Lesson(lesson, "letter" if new else "tones", letters, unit)
            known += new
        lessons[unit.lessons[-1]] = Lesson(unit.lessons[-1], "review", tuple(known), unit)
    return units, lessons


UNITS, LESSONS = _lay_out_course()
MENU_LESSONS = tuple(lesson for lesson in LESSONS.values() if lesson.has_menu)


def look_alikes(letter: str, lesson: Lesson) -> tuple[str, ...]:
    """The letter's look-alikes that the child already knows, the closest first."""
    return tuple(other for other in LETTERS[letter].look_alikes if other in lesson.taught)
