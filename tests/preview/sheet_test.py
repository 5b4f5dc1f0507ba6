"""The contact sheets, through the real preview program. Arguments: that program, and the content folder."""

import json
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from tools.sheet import subjects
from tools.sheet.preview import Preview

PROGRAM, CONTENT = (Path(argument) for argument in sys.argv[1:3])


class Captions(list):
    """Stands in for a sheet."""

    add = list.append


class SheetTest(unittest.TestCase):
    def setUp(self):
        self.scratch = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def test_a_family_too_large_for_one_sheet_is_paged(self):
        command = [sys.executable, "-m", "tools.sheet", "family", "caidan", "--content", CONTENT, "--preview", PROGRAM,
                   "-o", self.scratch / "menus.png"]
        files = [Path(line) for line in subprocess.check_output(command, text=True).splitlines()]
        self.assertEqual([file.name for file in files], ["menus-1.png", "menus-2.png", "menus-3.png"])
        width, _ = struct.unpack(">II", files[0].read_bytes()[16:24])
        self.assertGreaterEqual(width, 3 * 640)

    def test_a_film_runs_from_the_first_frame_to_where_the_root_stops_or_starts_over(self):
        content = shutil.copytree(CONTENT, self.scratch / "content", ignore=shutil.ignore_patterns("Menu", "*.tt?"))
        for root in {"frames": 30, "actions": {"21": "stop"}}, {"frames": 21}:
            (content / "film.json").write_text(json.dumps({"format": "pinyin-module/1", "root": root | {"layers": []}}))
            with self.subTest(root), Preview(content, PROGRAM) as preview:
                captions = Captions()
                subjects.film(preview, captions, "film", "", tiles=3)
                self.assertEqual(captions, ["frame 1 (+0)", "frame 11 (+10)", "frame 21 (+20)"])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
