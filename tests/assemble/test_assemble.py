"""The assembled folder follows the modules."""

import json
import os
import tempfile
import unittest
from pathlib import Path
from unittest import mock
from xml.etree import ElementTree

from tools.assemble import AssemblyError, cache, pictures
from tools.assemble.folder import assemble
from tools.voice.syllables import VoiceError


class AssembleTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.source, self.built, self.cache = (self.root / name for name in ("source", "built", "cache"))
        self.cache.mkdir()
        (self.cache / pictures.TARBALL).symlink_to(pictures.fetch(cache.default_folder()))

    def write(self, module, *references):
        (self.source / module).parent.mkdir(parents=True, exist_ok=True)
        (self.source / module).write_text(json.dumps(references))

    def assemble(self):
        assemble(self.source, [], self.built, self.cache)
        return {str(path.relative_to(self.built)) for path in self.built.rglob("*")}

    def only_programs(self, **scripts):
        """Leaves nothing on the PATH but the given shell scripts."""
        for name, script in scripts.items():
            (self.root / name).write_text(f"#!/bin/sh\n{script}\n")
            (self.root / name).chmod(0o755)
        return mock.patch.dict(os.environ, PATH=str(self.root))

    def test_holds_exactly_what_the_modules_name_as_they_change(self):
        self.write("CMakeLists.txt")
        self.write("a.json", "/speech/ma3.ogg", "/pictures/horse.svg")
        self.write("Menu/b.json", "/speech/ma3.ogg", "/sounds/dui.ogg")
        self.assertEqual(self.assemble(), {"a.json", "Menu", "Menu/b.json", "speech", "speech/ma3.ogg", "pictures",
                                           "pictures/horse.svg", "sounds", "sounds/dui.ogg"})
        self.assertEqual(ElementTree.parse(self.built / "pictures/horse.svg").getroot().get("viewBox"), "0 0 128 128")

        (self.source / "Menu/b.json").unlink()
        self.write("a.json", "/speech/ma1_ma5.ogg")
        self.assertEqual(self.assemble(), {"a.json", "speech", "speech/ma1_ma5.ogg"})
        self.assertIn("ma1_ma5", (self.built / "a.json").read_text())

    def test_what_was_made_once_is_not_made_or_fetched_again(self):
        self.write("a.json", "/speech/ma3.ogg", "/sounds/click.ogg")
        self.assemble()
        self.write("b.json", "/pictures/horse.svg")
        self.built = self.root / "second"
        with self.only_programs():
            self.assertLess({"speech/ma3.ogg", "sounds/click.ogg", "pictures/horse.svg"}, self.assemble())

    def test_an_unknown_name_is_an_error_that_says_it(self):
        for reference, error in (("/speech/ma1_fi1.ogg", VoiceError), ("/sounds/gong.ogg", VoiceError),
                                 ("/pictures/hippogriff.svg", AssemblyError)):
            self.write("a.json", reference)
            with self.subTest(reference), self.assertRaisesRegex(error, Path(reference).stem):
                self.assemble()

    def test_a_bad_fetch_is_an_error_and_leaves_nothing_behind(self):
        empty = self.root / "empty"
        for programs, message in (({}, "npm is not installed"),
                                  ({"npm": "echo no network >&2; exit 1"}, "cannot fetch.*\nno network"),
                                  ({"npm": f"echo other > {pictures.TARBALL}"}, "SHA-256")):
            with self.subTest(message), self.only_programs(**programs):
                with self.assertRaisesRegex(AssemblyError, message):
                    pictures.fetch(empty)
                self.assertEqual(list(empty.iterdir()), [])
