"""The voice, measured in the files it writes."""

import tempfile
import unittest
from pathlib import Path

from tools.voice import audio, checks, music, praat, speech, timing
from tools.voice.syllables import SYLLABLES, VoiceError

SENTENCE = "xiao3_peng2_you3_-_na3_yi2_ge4_shi4_ma1_ma5"


class PlanTest(unittest.TestCase):
    def test_what_is_not_mandarin_is_refused_by_name(self):
        for stem, reason in (("ma1_be1", '"be1" is not a Mandarin'), ("gi3", "not a Mandarin"), ("lü4", "written v"),
                             ("ma", "tone number"), ("ma6", "tone number"), ("ma1__ma5", "tone number"),
                             ("-", "no syllable")):
            with self.subTest(stem), self.assertRaisesRegex(VoiceError, f'"{stem}".*{reason}'):
                timing.seconds(stem)

    def test_spellings_of_one_sound_are_one_syllable(self):
        for written, sound in (("yu2", "v2"), ("ju3", "jv3"), ("quan1", "qvan1"), ("wei4", "ui4"), ("you3", "iu3")):
            self.assertEqual(timing.plan(written), timing.plan(sound))
        self.assertNotEqual(timing.plan("lu4"), timing.plan("lv4"))

    def test_a_third_tone_rises_before_another_but_not_across_a_pause(self):
        for stem, tones in (("lao3_hu3", [2, 3]), ("wo3_ye3_hao3", [2, 2, 3]), ("ma3_-_ma3", [3, 3]),
                            ("yi3_zi5", [3, 5]), ("yi1_ge4", [1, 4])):
            self.assertEqual([beat.tone for beat in timing.plan(stem)], tones, stem)

    def test_the_slowest_word_of_two_syllables_fits_twenty_frames(self):
        self.assertLess(timing.seconds("xi2_qi3"), 20 / 24)


class SpeechTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = Path(cls.enterClassContext(tempfile.TemporaryDirectory()))
        # The third tone stretches a recording furthest. Making a lone syllable checks its tone.
        every_syllable = {f"{syllable}3" for syllable in SYLLABLES.values()}
        speech.make([*every_syllable, "ma1", "ma2", "ma4", "xi2_qi3", SENTENCE], cls.folder)

    def sound(self, stem):
        return audio.decode(self.folder / f"{stem}.ogg")

    def test_files_are_as_long_as_the_pages_expect(self):
        for stem in ("ba3", "ci3", "ma4", "xi2_qi3", SENTENCE):
            self.assertAlmostEqual(len(self.sound(stem)) / audio.RATE, timing.seconds(stem), delta=0.003, msg=stem)

    def test_an_aspirated_initial_has_audible_breath_where_its_twin_already_has_voice(self):
        for plain, aspirated in (("ba3", "pa3"), ("bo3", "po3"), ("de3", "te3"), ("gu3", "ku3"), ("ji3", "qi3"),
                                 ("zi3", "ci3"), ("zhi3", "chi3")):
            with self.subTest(aspirated):
                sounds = [self.sound(plain), self.sound(aspirated)]
                early, late = (next(frame.time for frame in frames if frame.decibels > 68)
                               for frames in praat.track([audio.silence(0.05) + sound for sound in sounds]))
                self.assertGreater(late - early, 0.04)
                self.assertGreater(audio.rms(sounds[1][audio.count(0.03):audio.count(0.08)]), audio.gain(-45))

    def test_the_checks_catch_bad_files(self):
        level = self.sound("ma1")
        short = level[:len(self.sound("ma4"))]
        for stem, samples, fault in (("ma1", self.sound("ma2"), "level"), ("ma2", level, "up 3"),
                                     ("ma3", self.sound("ma2"), "up again"), ("ma3", self.sound("ma4"), "up again"),
                                     ("ma4", short, "down 5"), ("ma1", audio.scaled(level, 0.01), "silent"),
                                     ("ma1", audio.scaled(level, 1 / audio.peak(level)), "clipped"),
                                     ("ma5", level, "longer")):
            with self.subTest(fault), self.assertRaisesRegex(VoiceError, f'"{stem}".*{fault}'):
                checks.check({stem: samples})

    def test_the_same_stem_gives_the_same_bytes_whatever_is_made_with_it(self):
        with tempfile.TemporaryDirectory() as other:
            speech.make([SENTENCE], Path(other))
            name = f"{SENTENCE}.ogg"
            self.assertEqual(Path(other, name).read_bytes(), (self.folder / name).read_bytes())

    def test_chimes_and_tunes_lie_well_below_the_voice(self):
        voice = audio.rms(self.sound("ma1"))
        for name in music.PIECES:
            music.make(name, self.folder / f"{name}.ogg")
            self.assertTrue(audio.gain(-22) < audio.rms(self.sound(name)) / voice < audio.gain(-8), name)
