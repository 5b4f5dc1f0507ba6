"""The spelling rules, the curriculum's data and the handwriting, held to what schools teach."""

import math
import unittest
from itertools import combinations
from pathlib import Path

from tools.generate.curriculum import LESSONS, LETTERS, WORDS
from tools.generate.kit.alphabet import BADGE_RADIUS, PEN, spell
from tools.generate.kit.letters import Writing
from tools.generate.kit.pieces import shape
from tools.generate.kit.pinyin import VOWELS, syllable

CONTENT = Path(__file__).resolve().parents[2] / "content"
SINGLE_LETTERS = [letter for letter in LETTERS if len(letter) == 1]
TONED_VOWELS = [toned.text for vowel in VOWELS for toned in LETTERS[vowel].name.four_tones]


class SpellingTest(unittest.TestCase):
    def test_school_rules(self):
        for numbered, *expected in (
            # text, stem, initial, the final as blended, read whole
            ("ma3", "mǎ", "ma3", "m", "ǎ", False),
            ("ma5", "ma", "ma5", "m", "a", False),
            ("e2", "é", "e2", "", "é", False),
            ("lv4", "lǜ", "lv4", "l", "ǜ", False),
            ("lu4", "lù", "lu4", "l", "ù", False),
            ("ju2", "jú", "ju2", "j", "ǘ", False),
            ("xüe3", "xuě", "xue3", "x", "üě", False),
            ("yu2", "yú", "yu2", "y", "ǘ", True),
            ("zhi1", "zhī", "zhi1", "zh", "ī", True),
            ("niu2", "niú", "niu2", "n", "iú", False),
            ("gui1", "guī", "gui1", "g", "uī", False),
            ("niao3", "niǎo", "niao3", "n", "iǎo", False),
            ("gou3", "gǒu", "gou3", "g", "ǒu", False),
        ):
            with self.subTest(numbered):
                read = syllable(numbered)
                self.assertEqual([read.text, read.stem, read.initial, read.toned_final.text, read.is_whole], expected)

    def test_what_is_no_syllable_is_refused(self):
        for numbered in ("ma", "ma6", "m1", "mǎ", "ma1 ma5"):
            with self.subTest(numbered), self.assertRaises(ValueError):
                syllable(numbered)


class CurriculumTest(unittest.TestCase):
    def test_the_course(self):
        reviews = [lesson.number for lesson in LESSONS.values() if not lesson.has_menu]
        self.assertEqual(reviews, [5, 9, 12, 17, 22, 26, 30, 34, 39])
        self.assertEqual(LESSONS[39].taught, tuple(LETTERS))
        self.assertEqual([LESSONS[number].title for number in (1, 3, 17)], ["a o e", "ō ó ǒ ò", "b p m f"])

    def test_words_are_whole(self):
        for word in WORDS.values():
            with self.subTest(word.hanzi):
                self.assertEqual(len(word.hanzi), len(word.syllables))
                if word.picture.startswith("/"):
                    self.assertTrue((CONTENT / word.picture[1:]).is_file())

    def test_a_letters_words_show_it_and_look_different(self):
        for letter in LETTERS.values():
            with self.subTest(letter.text):
                for word in letter.words:
                    self.assertIn(letter.text.replace("ü", "u"), word.syllable_of(letter.text).bare.replace("ü", "u"))
                self.assertEqual(len({word.picture for word in letter.words}), len(letter.words))


def ink(text):
    return [point for stroke in Writing(text).strokes for point in stroke.points(60)]


class HandwritingTest(unittest.TestCase):
    def test_stroke_counts(self):
        counts = {**dict.fromkeys(SINGLE_LETTERS, 2), **dict.fromkeys("oelcsz", 1), "m": 3, "ü": 4, "ǐ": 2, "ǚ": 5}
        self.assertEqual({text: len(Writing(text).strokes) for text in counts}, counts)

    def test_letters_keep_to_their_spaces(self):
        for texts, spaces in (
            ("aoeumnxzcsrw", (False, False)),
            ([*"iübfdtlkh", *TONED_VOWELS], (True, False)),
            ("pgqy", (False, True)),
            ("j", (True, True)),
        ):
            for text in texts:
                with self.subTest(text):
                    heights = [y for _, y in ink(text)]
                    top, bottom = min(heights) - PEN / 2, max(heights) + PEN / 2
                    self.assertEqual((top < -101, bottom > 1), spaces)
                    self.assertTrue(-195 < top and bottom < 95)

    def test_bowls_come_in_their_turn_and_run_the_right_way(self):
        for letters, turn, clockwise in (("ocadgq", 0, False), ("bp", 1, True)):
            for letter in letters:
                with self.subTest(letter):
                    points = Writing(letter).strokes[turn].points(40)
                    area = sum(x0 * y1 - x1 * y0 for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1])) / 2
                    self.assertGreater(area if clockwise else -area, 3000)

    def test_numbers_and_arrows_touch_nothing(self):
        for text in (*LETTERS, *TONED_VOWELS):
            with self.subTest(text):
                parts = [[(point, PEN / 2) for point in ink(text)]]
                for step in spell(text)[1]:
                    arrow = step.arrow.points(12) if step.arrow else []
                    parts.append([(step.badge, BADGE_RADIUS), *((point, 1.5) for point in arrow)])
                gaps = (math.dist(a, b) - r - s for x, y in combinations(parts, 2) for a, r in x for b, s in y)
                self.assertGreater(min(gaps), 0)

    def test_the_pen_is_where_each_stroke_begins_and_ends(self):
        writing = Writing("zhǔ", 400, 300, 80)
        pen = {key["frame"]: key["place"][0] for key in writing.pen(shape(), 10, 130).keys}
        self.assertEqual((min(pen), max(pen)), (10, 130))
        for stroke, layer in zip(writing.strokes, writing.written(10, 130), strict=True):
            for key in layer.keys:
                at = pen[key["frame"]]
                self.assertEqual((at.x, at.y), stroke.point(key["place"][0].props["drawn"]))
