"""What a card shows and says: a word with the syllable it teaches, or a toned vowel with its road or its mouth."""

from dataclasses import dataclass

from ...curriculum import LETTERS, TONE_NAMES, Word
from ...kit.cards import picture_face
from ...kit.letters import road, tone_course
from ...kit.pieces import group, picture, shape
from ...kit.pinyin import VOWELS, Syllable
from ...kit.shape_pictures import mouth
from ...kit.shapes import centred_rect, circle, path, path_data, rect
from ...kit.text import text
from ...kit.timeline import clip, tween

# What an utterance speaks of, so that a segment can point at it.
INITIAL, FINAL, SYLLABLE, PICTURE = "initial", "final", "syllable", "picture"

_SKY, _SUN, _GRASS = "#d6edfc", "#ffe27a", "#c4e6a0"
_CARS = {"a": "automobile", "o": "taxi", "e": "sport-utility-vehicle"}


@dataclass(frozen=True)
class WordExhibit:
    word: Word
    letter: str

    @property
    def _place(self):
        return self.word.index_of(self.letter)

    @property
    def _is_single(self):
        return len(self.word.syllables) == 1

    @property
    def syllable(self):
        """As the child reads it. The vowels come before any initial, so their lessons leave it out."""
        whole = self.word.syllable_of(self.letter)
        return whole.toned_final if self.letter in VOWELS else whole

    @property
    def stem(self):
        return self.word.stem

    @property
    def dictation(self):
        """Singles the syllable out as a teacher does: 葡萄的葡."""
        return self.stem if self._is_single else f"{self.stem}_de5_-_{self.word.syllables[self._place].stem}"

    def scripts(self):
        """What its segment might say, the fullest first: lists of (stem, what that speaks of)."""
        read, word = (self.syllable.stem, SYLLABLE), (self.stem, PICTURE)
        if self.letter in VOWELS:
            return [[word, read], [word]]
        plain = [read] if self._is_single else [read, word]
        if self.syllable.is_whole or self.syllable.final not in VOWELS:
            return [plain, [word]]
        parts = [(LETTERS[self.letter].name.stem, INITIAL), (self.syllable.toned_final.stem, FINAL)]
        return [parts + plain, plain, [word]]

    def face(self, width, height):
        """For a card of that size. In a longer word the syllable's character is marked."""
        return group(picture_face(self.word, width, height, marked=None if self._is_single else self._place))


@dataclass(frozen=True)
class MouthExhibit:
    syllable: Syllable

    @property
    def stem(self):
        return self.syllable.stem

    def scripts(self):
        return [[(self.stem, SYLLABLE)]]

    def face(self, width, height):
        window = shape(centred_rect(width - 22, height - 22, _SKY, 15))
        return group(window, mouth(self.syllable.final, min(width, height) - 46))


@dataclass(frozen=True)
class RoadExhibit:
    syllable: Syllable

    @property
    def _name(self):
        return TONE_NAMES[self.syllable.tone]

    @property
    def _car(self):
        return group(picture(_CARS[self.syllable.final], 64).mirrored().at(0, -24))

    @property
    def stem(self):
        return f"{self._name.stem}_-_{self.syllable.stem}"

    def scripts(self):
        read = (self.syllable.stem, SYLLABLE)
        return [[(self._name.stem, PICTURE), read], [read]]

    def face(self, width, height):
        """The road, with the car at its start, above the tone's name."""
        car = self._car.but(**self._car_pose(width, height, 0))
        name = text(self._name.hanzi, 38).at(0, height / 2 - 19)
        return group(self._landscape(width, height), car, name)

    def driving(self, width, height, first, last):
        """A clip to lay over the face, in which the car sets off on frame `first` and arrives on `last`."""
        poses = {f: self._car_pose(width, height, (f - first) / (last - first)) for f in range(first, last + 1)}
        car = tween(self._car, {1: poses[first], **poses}, "linear")
        return clip(self._landscape(width, height), car, frames=last, stops=[last])

    def _landscape(self, width, height):
        left, top, right, bottom = 11 - width / 2, 11 - height / 2, width / 2 - 11, height / 2 - 58
        horizon = top + 0.3 * (bottom - top)
        hills = (
            path_data("M", left, horizon)
            + path_data("C", left / 3, horizon - 34, right / 3, horizon + 26, right, horizon - 8)
            + path_data("L", right, bottom - 20, left, bottom - 20)
        )
        land = shape(
            rect(left, top, right - left, bottom - top, _SKY, 15),
            circle(width / 12, top + 22, 13, _SUN),
            path(hills, _GRASS),
            rect(left, bottom - 40, right - left, 40, _GRASS, 15),
        )
        return group(land, road(self._course(width, height), 26))

    def _course(self, width, height):
        return tone_course(self.syllable.tone, 0, -12, width - 66, 0.5 * height - 32)

    def _car_pose(self, width, height, progress):
        course, share = self._course(width, height), 0.16 + 0.62 * progress
        x, y = course.point(share)
        return {"x": x, "y": y, "rotation": course.heading(share)}
