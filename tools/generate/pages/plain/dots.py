"""ü takes off its dots to meet j. The letters are written, not set, so that the dots can leave on their own."""

from ...curriculum import LESSONS, WORDS
from ...kit.cards import ARROW, PLUS, panel
from ...kit.letters import Writing, grid
from ...kit.palette import FINAL, ORANGE, PINK, TEAL, WHITE, darken, lighten
from ...kit.phrases import phrase
from ...kit.pieces import group, shape
from ...kit.pinyin import NEUTRAL, syllable
from ...kit.scenery import scenery
from ...kit.shapes import circle, ellipse, line, path
from ...kit.timeline import tween
from .parts import LISTEN, WOOD, Utterance, blend, facing, on_disc, plain_page, round_glow, speaker, swell

_BANNER = panel(760, 236, ORANGE).at(640, 246)
_BASELINE, _SPACE = 280, 68
_INITIAL_X, _FINAL_X, _SYLLABLE_X = 370, 570, 860
_PAPER = [_BANNER, grid(290, _BASELINE, 700, _SPACE), PLUS.at(468, _BANNER.y)]


def _written(letters, x):
    return Writing(letters, x, _BASELINE, _SPACE)


def _meeting(whole, first, dots_off):
    """From frame `first` the initial and the final come together at the end of the banner; then the dots fly."""
    half = _written(whole.text, 0).width / 2
    initial = _written(whole.initial, _SYLLABLE_X - half + _written(whole.initial, 0).width / 2)
    final = _written(whole.written_final, _SYLLABLE_X + half - _written(whole.written_final, 0).width / 2)

    def arriving(piece, side, later=None):
        apart = {first: {"x": piece.x + 44 * side, "alpha": 0}, first + 4: {"alpha": 1}}
        return tween(piece, {**apart, first + 11: {"x": piece.x}, **(later or {})})

    if not whole.drops_dots:
        return [arriving(initial.model(), -1), arriving(final.model(), 1)]
    dots = shape(circle(*stroke.point(0), 7.5, FINAL) for stroke in _written("ü", 0).strokes[2:]).at(final.x, 0)
    flight = {dots_off: {}, dots_off + 8: {"x": final.x + 76, "y": -28}, dots_off + 16: {"y": -52, "alpha": 0}}
    layers = [arriving(initial.model(), -1), arriving(final.bare.model(), 1), arriving(dots, 1, flight)]
    if whole.tone != NEUTRAL:
        dotted = _written(whole.toned_final.text, final.x)
        mark, drop = dotted.marks.model(), final.strokes[-1].point(0)[1] - dotted.strokes[-1].point(0)[1]
        layers.append(arriving(mark, 1, {dots_off + 4: {}, dots_off + 10: {"y": mark.y + drop}}))
    return layers


def _rule():
    bare = syllable("ju5")
    meets = phrase("小{}见到{}", "xiao3 jian4 dao4", "ü", "j")
    said = Utterance(meets, phrase("去掉两点还读{}", "qu4 diao4 liang3 dian3 hai2 du2", "ü"))
    parts = [_written("j", _INITIAL_X).model(), _written("ü", _FINAL_X).model()]
    face = facing((_BANNER.x, _BANNER.y), _BANNER.size, _PAPER, parts, _written(bare.text, _SYLLABLE_X).model())
    return speaker(face, said, _PAPER, parts, _meeting(bare, said.syllable_spans[3][0], said.spans[1][0] + 2))


def _beach_mat(word, x, colour):
    """A thing on a mat, beside a flag with its syllable."""
    whole = word.syllables[0]
    mat = shape(
        ellipse(0, 88, 144, 24, colour),
        ellipse(0, 88, 120, 16, stroke=WHITE, width=4),
        line("M-8 -108V86", darken(WOOD, 0.1), 7),
        path("M-4 -104H146Q134 -30 146 44H-4Z", WHITE, stroke=lighten(colour, 0.1), width=4, join="round"),
    )
    thing = on_disc(word, 128).at(-80, 28)
    flag = [grid(8, -8, 120, 43), Writing(whole.text, 70, -8, 43).model()]
    face = group(mat, flag, thing).sized(292, 222).at(x, 498)
    said = blend(whole, word) if len(word.syllables) > 1 else blend(whole)
    parts = [_written(whole.initial, _INITIAL_X).model(), _written(whole.toned_final.text, _FINAL_X).model()]
    motion = [
        _PAPER,
        [swell(part, span, by=1.07) for part, span in zip(parts, said.spans)],
        _meeting(whole, said.spans[1][1] - 6, said.spans[2][0] + 2),
        swell(face, said.spans[-1], by=1.08),
    ]
    return speaker(face, said, motion, glow=lambda _: round_glow(thing.moved(x, face.y)))


def dots_come_off():
    mats = map(_beach_mat, (WORDS["橘子"], WORDS["锯子"], WORDS["鸡"]), (318, 640, 962), (PINK, TEAL, ORANGE))
    return plain_page(
        27, 1, LISTEN, (), [_rule(), mats], ARROW.at(704, _BANNER.y), backdrop=scenery(LESSONS[27].unit)
    )
