#!/usr/bin/env python3
"""The generator writes stable files, rewrites only what changed, and --check
notices a hand edit."""

import json
import os
import shutil
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import contentlib  # noqa: E402
import generate  # noqa: E402


class GeneratorTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp()
        shutil.copy(os.path.join(contentlib.CONTENT, "curriculum.json"), self.dir)
        self.args = ["library", "--content", self.dir]
        self.file = os.path.join(self.dir, "shared", "library.json")

    def tearDown(self):
        shutil.rmtree(self.dir)

    def test_second_run_changes_nothing_and_check_sees_hand_edits(self):
        self.assertEqual(generate.main(self.args), 0)
        first = os.stat(self.file).st_mtime_ns
        self.assertEqual(generate.main(self.args + ["--check"]), 0)
        self.assertEqual(generate.main(self.args), 0)
        self.assertEqual(os.stat(self.file).st_mtime_ns, first, "an unchanged file was rewritten")
        with open(self.file, encoding="utf-8") as f:
            text = f.read()
        with open(self.file, "w", encoding="utf-8") as f:
            f.write(text.replace('"#FB8C00"', '"#FF0000"', 1))
        self.assertEqual(generate.main(self.args + ["--check"]), 1)

    def test_output_is_json_in_a_fixed_key_order_whatever_the_template_order(self):
        a = {"root": {"layers": [], "frames": 1}, "family": "x", "format": "pinyin-module/1"}
        b = {"format": "pinyin-module/1", "family": "x", "root": {"frames": 1, "layers": []}}
        self.assertEqual(contentlib.dumps(a), contentlib.dumps(b))
        self.assertEqual(json.loads(contentlib.dumps(a)), b)
        self.assertTrue(contentlib.dumps(a).startswith('{\n  "format"') or contentlib.dumps(a).startswith('{"format"'))
        long_text = {"text": "ǖ" * 200, "x": 1}
        out = contentlib.dumps({"format": "f", "items": [long_text] * 3})
        self.assertEqual(json.loads(out)["items"][2], long_text)
        self.assertIn("ǖ", out, "pinyin stays readable, not escaped")


if __name__ == "__main__":
    unittest.main()
