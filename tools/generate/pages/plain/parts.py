"""Buttons that speak and move by their states alone.

A state lasts only while the pointer stays, and its clips start over whenever it is entered. So a button says all it
has to say as one utterance, which outlasts the pointer, and holds the motion that goes with it in both `over` and
`down`: it is mimed when the pointer arrives, and runs again, with the voice, from the click.
"""

from ....voice.timing import plan
from ...curriculum import LETTERS
from ...kit.feedback import RIGHT
from ...kit.figures import guide
from ...kit.game import game_page
from ...kit.palette import WHITE, YELLOW, translucent
from ...kit.phrases import phrase
from ...kit.pieces import FRAME_RATE, button, flatten, group, picture, shape, untouchable
from ...kit.pinyin import syllables
from ...kit.shapes import centred_rect, circle, ellipse, radial
from ...kit.timeline import clip, tween
from ...rows import read_rows

LISTEN = phrase("点一点，听一听", "dian3 yi5 dian3 ting1 yi5 ting1")
BLEND = phrase("点一点，跟着拼一拼", "dian3 yi5 dian3 gen1 zhe5 pin1 yi5 pin1")
WOOD = "#c8935a"

_ROWS = {(row.lesson, row.game): row for row in read_rows("games/plain")}
_GLOW = translucent(YELLOW, 0.9)
_LIGHT = "#fff7b0d0"
_SETTLING = 6


class Utterance:
    """Things said one after another, with pauses between. `spans` has the first and last frame of each thing."""

    def __init__(self, *parts):
        stems = [getattr(part, "stem", part) for part in parts]
        self.stem = "_-_".join(stems)
        self.syllable_spans, clock = [], 0
        for beat in plan(self.stem):
            start, clock = clock + beat.silence, clock + beat.seconds
            self.syllable_spans.append((1 + round(start * FRAME_RATE), 1 + round(clock * FRAME_RATE)))
        self.spans, rest = [], self.syllable_spans
        for count in (len(syllables(stem)) for stem in stems):
            self.spans.append((rest[0][0], rest[count - 1][1]))
            rest = rest[count:]
        self.frames = self.spans[-1][1] + _SETTLING


def blend(syllable, *then):
    """As in school: the initial's name, the final with its tone, the syllable."""
    return Utterance(LETTERS[syllable.initial].name, syllable.toned_final, syllable, *then)


def card_glow(piece):
    return shape(centred_rect(piece.width + 14, piece.height + 14, _GLOW, 28)).at(piece.x, piece.y)


def round_glow(piece):
    return shape(ellipse(0, 0, piece.width / 2 + 7, piece.height / 2 + 7, _GLOW)).at(piece.x, piece.y)


def soft_glow(piece):
    """For a thing that is neither a card nor a disc."""
    radius = 0.68 * max(piece.width, piece.height)
    light = radial(0, 0, radius, _LIGHT, _LIGHT, _LIGHT, translucent(_LIGHT, 0))
    return shape(circle(0, 0, radius, light)).at(piece.x, piece.y)


def on_disc(what, size):
    """A picture that stays clear against water or sky, however pale it is."""
    disc = shape(circle(0, 0, size / 2, "#ffedc2", stroke=WHITE, width=5))
    return group(disc, picture(what, round(size * 0.76))).sized(size, size)


def facing(spot, size, *pieces):
    """Placed pieces as one face of that size about a spot."""
    return group(piece.moved(-spot[0], -spot[1]) for piece in flatten(pieces)).sized(*size).at(spot)


def swell(piece, span, glow=None, by=1.12):
    """Layers that hold a piece, larger during a span of frames and then with `glow(piece)` behind it."""
    first, last = span
    shares = {1: 0, first: 0, first + 3: 1, max(last, first + 4): 1, last + _SETTLING - 1: 0}

    def poses(scale, fades):
        return {
            frame: {"scale": scale * (1 + (by - 1) * share), **({"alpha": share} if fades else {})}
            for frame, share in shares.items()
        }

    return [glow and tween(glow(piece), poses(1, fades=True)), tween(piece, poses(piece.scale, fades=False))]


def speaker(face, utterance, *motion, glow=card_glow):
    """A button over a placed, sized face. The motion takes the face's place, and may reach anywhere on the stage."""
    act = clip(motion, frames=utterance.frames, stops=[utterance.frames])
    hit = shape(centred_rect(face.width, face.height)).at(face.x, face.y)
    return button(face, [glow and glow(face), act], act, hit, says=utterance)


def lone_speaker(face, glow=card_glow):
    """Says the face's own stem."""
    said = Utterance(face)
    return speaker(face, said, swell(face, said.spans[0], by=1.08), glow=glow)


def chain_speaker(face, utterance, *pieces, glow=card_glow):
    """Each of the pieces, the face among them, lights up as its part of the utterance is said."""
    steps = zip(pieces, utterance.spans, strict=True)
    return speaker(face, utterance, [swell(piece, span, glow) for piece, span in steps], glow=glow)


def plain_page(lesson, game, task, scene, speakers, arrows=(), **options):
    """The speakers lie in the order given, so one whose motion covers another must come after it."""
    row = _ROWS[lesson, game]
    return game_page(
        lesson,
        game,
        "plain",
        task,
        scene,
        guide(),
        [piece.named(f"say{number}") for number, piece in enumerate(flatten(speakers), 1)],
        untouchable(arrows).named(row.arrow) if "arrow" in row else None,
        RIGHT.named("duicuo") if row.get("duicuo") else None,
        **options,
    )
