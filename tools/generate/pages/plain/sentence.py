"""The course's last page: the first whole sentence, and the restaurant that it tells of."""

from ...curriculum import WORDS
from ...kit.buttons import SPEAKER_ICON, disc
from ...kit.cards import card
from ...kit.feedback import STAR
from ...kit.palette import CREAM, RED, SHADOW, TEAL, WHITE, darken, lighten
from ...kit.phrases import phrase, spelling
from ...kit.pieces import art, group, picture, shape
from ...kit.pinyin import NEUTRAL
from ...kit.shapes import ellipse, line, path, rect
from ...kit.text import text
from ...kit.timeline import during, tween
from .parts import WOOD, Utterance, blend, card_glow, chain_speaker, plain_page, soft_glow, speaker, swell

_SENTENCE = phrase("他叔叔是厨师", "ta1 shu1 shu5 shi4 chu2 shi1")
_CARD_XS = (232, 404, 556, 728, 900, 1052)  # the syllables of a word stand closer together
_COUNTER = 372


def _restaurant():
    left, width, stripe = 400, 572, 52
    awning = (
        path(f"M{x} 122h{stripe}v30c0 26 {-stripe} 26 {-stripe} 0Z", WHITE if n % 2 else lighten(RED, 0.15))
        for n, x in enumerate(range(left, left + width, stripe))
    )
    walls = shape(
        rect(left + 12, 130, width - 24, 296, "#f2c185", 6),
        rect(left + 34, 140, width - 68, _COUNTER - 140, CREAM),
        line("M446 290H560M816 290H926", WOOD, 7),
        awning,
    )
    counter = shape(
        rect(left + 12, _COUNTER, width - 24, 54, WOOD, 6),
        [line(f"M{x} {_COUNTER + 20}v28", darken(WOOD, 0.12), 3) for x in range(left + 64, left + width - 20, 56)],
        rect(left, _COUNTER - 4, width, 18, darken(WOOD, 0.2), 9),
    )
    wares = (
        ("red-paper-lantern", 466, 204, 62), ("red-paper-lantern", 906, 204, 62),
        ("tomato", 480, 268, 40), ("leafy-green", 530, 264, 48), ("carrot", 846, 264, 46), ("eggplant", 896, 266, 44),
        ("steaming-bowl", 522, 334, 76), ("pot-of-food", 856, 338, 72),
    )
    return [walls, counter, [picture(name, size).at(x, y) for name, x, y, size in wares]]


def _nephew():
    body = shape(
        ellipse(0, 124, 56, 8, SHADOW),
        line("M-16 70V116M16 70V116", "#3f5f8f", 24),
        line("M-26 120H-12M12 120H26", RED, 13),
        line("M-30 8L-48 58M30 6L84 -22", "#f9ddbd", 16),
        line("M-26 4L-37 28M26 4L48 -4", "#ffb23e", 23),
        rect(-33, -14, 66, 90, "#ffb23e", 18),
        line("M86 -23L102 -32", "#f9ddbd", 7),
    )
    return group(body, picture("boy-light-skin-tone", 124).at(0, -62)).sized(170, 256).at(266, 298)


def _syllable_card(character, x, runs=None):
    label = text(runs or spelling(character.syllable).runs, 66, bold=True).at(0, -8)
    return card(146, 168, label, text(character.hanzi, 58).at(0, 62)).at(x, 526)


def _card_speaker(cards, index):
    """A whole syllable is never blended, and a neutral one is heard only in its word."""
    face, character = cards[index], _SENTENCE.parts[index]
    whole = character.syllable
    if whole.tone == NEUTRAL:
        said = Utterance(WORDS["叔叔"])
        return speaker(face, said, map(_lit, cards[index - 1 : index + 1], said.syllable_spans))
    if whole.is_whole:
        return chain_speaker(face, Utterance(whole), face)
    said = blend(whole)
    runs = spelling(whole).runs

    def stressing(part):
        """The card with only that part of its syllable in full colour."""
        faded = [(letters, colour if n == part else lighten(colour, 0.75)) for n, (letters, colour) in enumerate(runs)]
        return during(said.spans[part][0], said.spans[part + 1][0] - 1, _syllable_card(character, face.x, faded))

    return speaker(face, said, _lit(face, said.spans[2]), stressing(0), stressing(1))


def _lit(piece, span):
    return swell(piece, span, card_glow)


def _stars(first):
    spots = ((352, 170, -10), (560, 212, -20), (812, 208, 20), (1030, 214, 14))
    return [
        tween(STAR.at(x, y), {first + 2 * n: {"scale": 0.05}, first + 2 * n + 6: {"scale": 0.48, "rotation": turn}})
        for n, (x, y, turn) in enumerate(spots)
    ]


def first_sentence():
    cards = [_syllable_card(character, x) for character, x in zip(_SENTENCE.parts, _CARD_XS, strict=True)]
    nephew, uncle = _nephew(), picture(WORDS["厨师"], 196).at(686, _COUNTER - 4 - 94)
    loudspeaker = group(disc(TEAL, SPEAKER_ICON, 54)).sized(108, 108).at(1046, 350)

    def reading(face, first, last, *more):
        said = Utterance("_".join(part.syllable.stem for part in _SENTENCE.parts[first:last]))
        lights = map(_lit, cards[first:last], said.syllable_spans)
        return speaker(face, said, swell(face, said.spans[0], by=1.06), lights, more, glow=soft_glow)

    speakers = [
        [_card_speaker(cards, index) for index in range(len(cards))],
        reading(nephew, 0, 1),
        reading(uncle, 0, 6),
        reading(loudspeaker, 0, 6, _stars(Utterance(_SENTENCE).frames - 14)),
    ]
    task = phrase("点一点，读句子", "dian3 yi5 dian3 du2 ju4 zi5")
    return plain_page(39, 4, task, _restaurant(), speakers, backdrop=art("scenery/town-square"))
