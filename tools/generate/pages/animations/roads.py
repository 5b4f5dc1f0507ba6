"""The four tones as roads: a little car drives each one as the voice says it."""

import math
from itertools import pairwise

from ...curriculum import LETTERS, WORDS
from ...kit.beats import speech_frames
from ...kit.cards import as_button, card, centred_pinyin, picture_card
from ...kit.layout import Box
from ...kit.letters import road, tone_course
from ...kit.phrases import phrase
from ...kit.pieces import group, picture, shape
from ...kit.pinyin import TONES
from ...kit.shapes import centred_rect, path, path_data
from .film import INSIDE, grid_across, on_grid, under_letter

TASK = phrase("开小车，读四声", "kai1 xiao3 che1 - du2 si4 sheng1")
_INVITATION = phrase("点一点，听一听", "dian3 yi5 dian3 - ting1 yi5 ting1")
_RHYME = {
    1: phrase("一声平", "yi1 sheng1 ping2"),
    2: phrase("二声扬", "er4 sheng1 yang2"),
    3: phrase("三声拐弯", "san1 sheng1 guai3 wan1"),
    4: phrase("四声降", "si4 sheng1 jiang4"),
}
# A word for each tone. No word that a child knows has ǖ with its dots.
TONE_WORDS = {
    "a": ("妈妈", "茶", "马", "爸爸"),
    "o": ("菠萝", "蘑菇", "火", "墨镜"),
    "e": ("车", "鹅", "可乐", "鳄鱼"),
    "u": ("书", "狐狸", "鼓", "兔子"),
    "ü": (None, "驴", "女孩", "绿色"),
}
_HURRIED_LESSONS = (6,)  # too short for a second drive and a word, if the child is to have her turn

_LETTER, _SCENE = INSIDE.columns(4, 11, gap=20)
_SKY, _GRASS = "#cfeafc", "#a5d884"
# Where each tone's road leaves room for a card, from the middle of the scene.
_CARD_SPOTS = {1: (0, 96), 2: (-204, -104), 3: (-24, -104), 4: (206, -104)}
# What stands beside each road: picture, x, y, size.
_WAYSIDE = {
    1: (("house-with-garden", 200, 40, 110), ("cloud", -60, -178, 80), ("sun", 110, -174, 70),
        ("deciduous-tree", -230, 100, 150), ("tulip", 190, 170, 60), ("tulip", 250, 150, 54)),
    2: (("sun", 10, -156, 90), ("deciduous-tree", 226, 112, 150), ("tulip", 20, 180, 54), ("sunflower", 84, 164, 64)),
    3: (("cloud", -244, -164, 100), ("tulip", -250, 164, 64), ("deciduous-tree", 230, 134, 130)),
    4: (("cloud", -20, -156, 110), ("deciduous-tree", -226, 112, 150), ("tulip", -90, 170, 60)),
}


class _Scene:
    """A hill with the road of one tone along its top, centred."""

    def __init__(self, tone, width, height):
        self._scale = height / _SCENE.height
        level, rise = (-0.14 * height, 0) if tone == 1 else (0.1 * height, 0.56 * height)
        self.course = tone_course(tone, 0, level, width - 190 * self._scale, rise)
        right, bottom, corner = width / 2, height / 2, 22 * self._scale
        ridge = self.course.points(40)
        hill = (
            path_data("M", -right, ridge[0][1])
            + path_data("L", ridge, right, ridge[-1][1], right, bottom - corner)
            + path_data("Q", right, bottom, right - corner, bottom)
            + path_data("L", corner - right, bottom)
            + path_data("Q", -right, bottom, -right, bottom - corner)
        )
        land = shape(centred_rect(width, height, _SKY, corner), path(hill + "Z", _GRASS))
        self.bare = group(land, road(self.course, 40 * self._scale))
        self.piece = group(self.bare, (picture(name, size).at(x, y) for name, x, y, size in _WAYSIDE[tone]))

    def car(self, share):
        """On its wheels, that far along the road."""
        size = round(130 * self._scale)
        body = group(picture("automobile", size).mirrored().at(0, -0.42 * size))
        return body.at(self.course.point(share)).but(rotation=self.course.heading(share))

    def route(self, steps=8):
        """Places on the stage for `Beats.follow`, closer together where the car starts and stops."""
        shares = ((1 - math.cos(math.pi * step / steps)) / 2 for step in range(1, steps + 1))
        cars = (self.car(share).moved(*_SCENE.centre) for share in shares)
        return [(car.x, car.y, car.props["rotation"]) for car in cars]


def _drive(film, scene, car, toned, letter):
    frames = speech_frames(toned) + 3
    with film.together():
        film.say(toned)
        film.pop(letter, frames, by=1.06)
        film.follow(car, scene.route(), frames)


def _road(film, scene, toned_vowels, word, before):
    """Drives the road once for each of the vowels, which all have its tone. Takes over from the actors `before`."""
    tone = toned_vowels[0].tone
    start = scene.car(0).moved(*_SCENE.centre)
    old_land, *before = before

    def show(toned):
        return film.enter(on_grid(toned.text, _LETTER.x).model(), "pop", 4)

    film.leave(before, frames=3)
    with film.together():
        film.leave(old_land, frames=6)
        land = film.enter(scene.piece.at(_SCENE.centre), "fade", 4)
        rhyme = film.enter(under_letter(_RHYME[tone], _LETTER), "fade", 6)
        car, letter = film.enter(start, "pop", 5), show(toned_vowels[0])
        film.tell(_RHYME[tone])
    _drive(film, scene, car, toned_vowels[0], letter)
    for previous, toned in pairwise(toned_vowels):
        film.your_turn(14)
        changes = toned != previous
        film.leave(car, letter if changes else None, frames=2)
        with film.together():
            car, letter = film.enter(start, "pop", 4), show(toned) if changes else letter
        _drive(film, scene, car, toned, letter)
    if not word:
        film.your_turn(14)
    shown = [land, rhyme, car, letter]
    if word:
        with film.together():
            face = picture_card(word, 200, 210, hanzi=False, pinyin=True).at(_SCENE.centre).moved(*_CARD_SPOTS[tone])
            shown.append(film.enter(face, "pop", 7))
            film.sway(shown[-1], speech_frames(word))
            film.tell(word)
        film.wait(4, stretch=0.6)
    return shown


def _summary_card(tone, vowels, box):
    toned = [LETTERS[vowel].name.with_tone(tone) for vowel in vowels]
    shares = (2, 3) if len(toned) == 1 else (5, 4)
    left, right = Box(-box.width / 2, -box.height / 2, box.width / 2, box.height / 2).inset(12).columns(*shares, gap=8)
    scene = _Scene(tone, right.width, right.height)
    height = box.height if len(toned) == 1 else 140
    labels = [
        centred_pinyin(each, left.width, height).moved(place.x, 0)
        for each, place in zip(toned, left.columns(len(toned)))
    ]
    face = card(box.width, box.height, labels, group(scene.bare, scene.car(0.75)).at(right.centre))
    return as_button(face.saying("_-_".join(each.stem for each in toned))).at(box.centre)


def play(film, lesson):
    vowels = lesson.letters
    brief = len(vowels) > 1 or lesson.number in _HURRIED_LESSONS
    drives = vowels if brief else vowels * 2
    flat = _Scene(1, _SCENE.width, _SCENE.height)
    land, car = film.put(flat.piece.at(_SCENE.centre)), film.put(flat.car(0).moved(*_SCENE.centre))
    with film.greeting(TASK, _LETTER.x, scale=1.8):
        for _ in range(4):
            film.pop(car)
    lines = film.enter(grid_across(_LETTER), "fade", 3)
    shown = [land, car]
    for tone in TONES:
        hanzi = None if brief else TONE_WORDS[vowels[0]][tone - 1]
        toned = [LETTERS[vowel].name.with_tone(tone) for vowel in drives]
        shown = _road(film, _Scene(tone, _SCENE.width, _SCENE.height), toned, hanzi and WORDS[hanzi], shown)
    film.leave(shown, lines, frames=4)
    with film.together():
        cards = [
            film.enter(_summary_card(tone, vowels, box), "pop", 6)
            for tone, box in zip(TONES, INSIDE.cells(2, 2, gap=16))
        ]
    if len(vowels) == 1:
        film.read_out(cards, by=1.04)
    else:
        film.tell(_INVITATION)
