"""The generator's own logic. The pages it makes are tested by the checker and by playing them."""

import json
import tempfile
import unittest
from pathlib import Path

from tools.generate.content import update
from tools.generate.curriculum import WORDS
from tools.generate.kit.beats import LONGEST_GAP, Beats, speech_frames
from tools.generate.kit.layout import Box, grid, row, shuffled
from tools.generate.kit.module import module, module_text
from tools.generate.kit.palette import FINAL, INITIAL, WHOLE
from tools.generate.kit.phrases import phrase, spelling
from tools.generate.kit.pieces import button, group, picture, sound, speech, untouchable
from tools.generate.kit.timeline import cue, tween
from tools.generate.rows import Call, parse_rows

HORSE = picture("horse", 100)


def written(*content, library=(), **options):
    return json.loads(module_text(module("page", None, *content, **options), library))


class ContentFolder(unittest.TestCase):
    def test_drift_is_reported_and_mended_and_only_a_complete_run_removes_modules(self):
        with tempfile.TemporaryDirectory() as name:
            folder = Path(name)
            for file in ("same.json", "edited.json", "old.json", "art.svg"):
                (folder / file).write_text("1")
            files = {"same.json": "1", "edited.json": "2", "a/new.json": "3"}
            changes = ["changed: edited.json", "new: a/new.json", "stale: old.json"]
            self.assertEqual(update(folder, files, complete=True, dry_run=True), changes)
            self.assertEqual(update(folder, files, complete=False, dry_run=False), changes[:2])
            self.assertEqual(update(folder, files, complete=True, dry_run=False), changes[2:])
            self.assertEqual({path.name for path in folder.iterdir()}, {"a", "art.svg", "edited.json", "same.json"})


class Rows(unittest.TestCase):
    def test_every_kind_of_value(self):
        (first,) = parse_rows("""
            constexpr int kMany = 12;  // kRows = {}
            constexpr bool odd(int n) { return n % 2; }
            constexpr Row kRows[] = {
                {.items = kMany, .right = below(3, -1), /* , */ .kind = Kind::Wide,
                 .keys = {"a//", 0xff, {.on = true}}},
            };""")
        self.assertEqual((first.items, first.right, first.kind), (12, Call("below", [3, -1]), "Wide"))
        self.assertEqual(first.keys, ["a//", 255, {"on": True}])

    def test_what_it_cannot_read_is_an_error(self):
        for source in ("constexpr Row kOther[] = {};", "constexpr Row kRows[] = {{.frames = 1 + 2}};"):
            with self.subTest(source), self.assertRaises(ValueError):
                parse_rows(source)


class Writer(unittest.TestCase):
    def test_a_tweened_piece_is_one_symbol_and_nested_sounds_are_declared(self):
        page = written(tween(HORSE, {1: {"x": 0}, 9: {"x": 50}}), group(button(picture("dog", 50), says="gou3")))
        (name,) = page["symbols"]
        self.assertEqual([key["place"][0]["symbol"] for key in page["root"]["layers"][0]["keys"]], [name, name])
        self.assertEqual(page["sounds"], {"gou3": {"file": "/speech/gou3.ogg", "speech": True}})

    def test_library_pieces_are_only_named(self):
        shared = button(HORSE, says="ma3").symbol("Horse")
        page = written(shared.at(5, 0), library=[shared])
        self.assertEqual(page["root"]["layers"], [{"place": [{"symbol": "Horse", "x": 5}]}])
        self.assertFalse({"symbols", "sounds"} & page.keys())

    def test_one_name_for_two_things_is_an_error(self):
        for content in (
            [HORSE.symbol("A"), picture("dog", 50).symbol("A")],
            [cue(1, sound("tune1").named("sond")), cue(2, speech("a1").named("sond"))],
        ):
            with self.assertRaises(ValueError):
                written(content)

    def test_untouchable_reaches_every_depth(self):
        text = json.dumps(written(untouchable(group(group(HORSE)))))
        self.assertEqual(text.count('"mouse": false'), text.count('"clip"') + text.count('"picture"'))


class Phrases(unittest.TestCase):
    def test_spelling(self):
        for what, runs, stem in (
            ("ma3", (("m", INITIAL), ("ǎ", FINAL)), "ma3"),
            ("zhū", (("zh", INITIAL), ("ū", FINAL)), "zhu1"),
            ("zhi1", (("zhī", WHOLE),), "zhi1"),
            ("ǚ", (("ǚ", FINAL),), "v3"),
            ("b", (("b", INITIAL),), "bo1"),
            ("ba", (("b", INITIAL), ("a", FINAL)), None),
        ):
            with self.subTest(what):
                self.assertEqual(spelling(what), (runs, stem))

    def test_letters_and_punctuation_are_set_off_by_single_pauses(self):
        for arguments, stem in (
            (("哪个是{}？", "na3 ge4 shi4", "a2"), "na3_ge4_shi4_-_a2"),
            (("{}，{}和{}", "he2", "b", "p", WORDS["马"]), "bo1_-_po1_-_he2_ma3"),
        ):
            self.assertEqual(phrase(*arguments).stem, stem)

    def test_characters_and_syllables_must_pair_up(self):
        for arguments in (("你好", "ni3"), ("你", "ni3 hao3"), ("是{}", "shi4")):
            with self.subTest(arguments), self.assertRaises(ValueError):
                phrase(*arguments)


class Layout(unittest.TestCase):
    def test_grid_centres_its_last_row_and_a_row_refuses_to_overlap(self):
        box = Box(0, 0, 400, 400)
        self.assertEqual([(p.x, p.y) for p in grid([HORSE] * 3, 2, box)], [(100, 100), (300, 100), (200, 300)])
        with self.assertRaises(ValueError):
            row([HORSE] * 5, box)

    def test_shuffle_meets_its_conditions(self):
        for seed in range(20):
            order = shuffled(range(9), seed, deranged=True, apart=[0, 1, 2], columns=3)
            self.assertEqual(sorted(order), list(range(9)))
            self.assertTrue(all(place != item for place, item in enumerate(order)))
            places = {order.index(item) for item in (0, 1, 2)}
            self.assertFalse(any(p + 3 in places or (p % 3 < 2 and p + 1 in places) for p in places))


class FittedBeats(unittest.TestCase):
    def setUp(self):
        self.beats = Beats()
        horse = self.beats.enter(HORSE.at(100, 0), frames=10)
        self.beats.wait(4)
        with self.beats.together():
            self.beats.say("ma3")
            self.beats.say("a1")
        self.beats.wait(4, stretch=2)
        self.beats.move(horse, 300, 0, frames=10)
        self.speaking = speech_frames("ma3") + speech_frames("a1")

    def test_waits_share_the_spare_frames_and_the_end_falls_on_the_last(self):
        last = 100 + 28 + self.speaking + 9
        root = written(self.beats.fitted(100, last))["root"]
        self.assertEqual(root["sounds"], {"117": "ma3", str(117 + speech_frames("ma3")): "a1"})
        keys = root["layers"][0]["keys"]
        self.assertEqual([key["frame"] for key in keys], [100, 110, last - 10, last])
        self.assertEqual([key.get("tween") for key in keys], ["out", None, "inOut", None])
        self.assertEqual((keys[-1]["frames"], keys[-1]["place"][0]["x"]), (1, 300))

    def test_limits(self):
        self.assertEqual(self.beats.longest, 21 + self.speaking + 2 * LONGEST_GAP)
        for frames in (self.beats.shortest, self.beats.longest):
            self.beats.fitted(1, frames)
        for frames in (self.beats.shortest - 1, self.beats.longest + 1):
            with self.assertRaises(ValueError):
                self.beats.fitted(1, frames)

    def test_waits_in_a_row_are_one_gap(self):
        self.beats.wait(30, stretch=0)
        self.beats.wait(30, stretch=0)
        with self.assertRaises(ValueError):
            self.beats.clip()
