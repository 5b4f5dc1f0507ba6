"""The pages on which an initial and a final are blended."""

from ...curriculum import LESSONS, WORDS, Word
from ...kit.cards import ARROW, card, centred_pinyin, letter_card, ruled_pinyin
from ...kit.palette import (
    AMBER, BLUE, FINAL, GREEN, INITIAL, INK, ORANGE, PINK, PURPLE, SHADOW, SOFT_INK, TEAL, WHITE, YELLOW,
    darken, lighten,
)
from ...kit.phrases import pinyin_text, spelling
from ...kit.pieces import art, group, picture, shape
from ...kit.pinyin import syllable, syllables
from ...kit.scenery import scenery
from ...kit.shapes import centred_rect, circle, ellipse, line, path, rect
from ...kit.text import text
from .parts import (
    BLEND, WOOD, Utterance, blend, card_glow, chain_speaker, lone_speaker, plain_page, round_glow, speaker, swell,
)

_LEAF = shape(
    path("M-132 10C-110 -100 70 -104 128 -6C80 96 -100 104 -132 10Z", "#58b65c"),
    path("M-120 9C-100 -86 64 -90 116 -5C72 83 -90 90 -120 9Z", "#f4fcec"),
).sized(260, 156)


def _segment(whole, colour):
    feet = [ellipse(x, 72, 13, 9, darken(colour, 0.3)) for x in (-24, 24)]
    body = shape(feet, circle(0, 0, 69, colour), circle(0, 0, 62, WHITE))
    return group(body, pinyin_text(whole, 72).at(0, 21)).sized(138, 138)


def _head(colour):
    dark = darken(colour, 0.3)
    return shape(
        line("M-18 -48Q-22 -72 -36 -82M18 -48Q22 -72 36 -82", dark, 5),
        [circle(x, -84, 9, PINK) for x in (-37, 37)],
        circle(0, 0, 58, colour),
        [(circle(x, -12, 14, WHITE), circle(x - 2, -11, 8, INK)) for x in (-20, 20)],
        [circle(x, 16, 9, "#ff8a80b0") for x in (-38, 38)],
        line("M-17 19Q0 38 17 19", INK, 4.5),
    ).sized(116, 116)


def _caterpillar(first, y, colour):
    """Its four segments are the tones of the syllable that the leaf spells out."""
    leaf, tones = _LEAF.at(262, y), first.four_tones
    segments = [_segment(whole, lighten(colour, 0.25 * (n % 2))).at(548 + 138 * n, y) for n, whole in enumerate(tones)]
    spelt = text([(first.initial, INITIAL), ("-", SOFT_INK), (first.final, FINAL)], 96, bold=True)
    dash = text("-", 96, SOFT_INK, bold=True)

    def on_leaf(whole, said):
        initial, final = pinyin_text(whole.initial, 96), pinyin_text(whole.toned_final, 96)
        left, baseline = leaf.x - spelt.width / 2, y + 30
        return [
            leaf,
            dash.at(left + initial.width + dash.width / 2, baseline),
            swell(initial.at(left + initial.width / 2, baseline), said.spans[0], by=1.25),
            swell(final.at(left + spelt.width - final.width / 2, baseline), said.spans[1], by=1.25),
        ]

    def blending(face, whole, segment):
        said = blend(whole)
        motion = [on_leaf(whole, said), swell(segment, said.spans[2], round_glow, 1.2)]
        return speaker(face, said, motion, glow=round_glow)

    head, all_four = _head(colour).at(1084, y - 14), Utterance(*tones)
    hops = [swell(segment, span, round_glow, 1.2) for segment, span in zip(segments, all_four.spans)]
    return [
        [blending(segment, whole, segment) for segment, whole in zip(segments, tones)],
        blending(group(_LEAF, spelt.at(0, 30)).sized(*_LEAF.size).at(leaf.x, y), first, segments[0]),
        speaker(head, all_four, head, hops, glow=round_glow),
    ]


def caterpillars():
    rows = ((syllable("ba1"), 240, "#7cc845"), (syllable("ma1"), 472, "#ffb23e"))
    boughs = [
        shape(
            line("M1290 104Q1180 88 1040 90H470Q420 90 384 2", WOOD, 9),
            path("M1290 80Q1180 80 1040 80H500Q470 90 500 100H1040Q1180 104 1290 122Z", WOOD),
            path("M700 98Q716 136 764 128Q750 94 700 98ZM980 98Q960 134 914 124Q932 92 980 98Z", GREEN),
        ).at(0, y)
        for _, y, _ in rows
    ]
    arrows = [ARROW.scaled(0.8).at(436, y) for _, y, _ in rows]
    backdrop = art("scenery/boughs")
    return plain_page(17, 1, BLEND, boughs, [_caterpillar(*row) for row in rows], arrows, backdrop=backdrop)


def blackboard():
    board = shape(
        rect(162, 124, 956, 492, SHADOW, 18),
        rect(162, 120, 956, 488, WOOD, 18),
        rect(176, 134, 928, 460, "#35705c", 8),
        rect(150, 596, 980, 16, darken(WOOD, 0.15), 8),
        rect(960, 586, 44, 10, WHITE, 4),
        rect(1016, 586, 34, 10, lighten(PINK, 0.4), 4),
    )
    speakers, signs, arrows = [], [], []
    for word, y in ((WORDS["梨"], 250), (WORDS["鹿"], 470)):
        whole = word.syllables[0]
        initial = letter_card(whole.initial, 150, 190).at(282, y)
        final = letter_card(whole.toned_final, 150, 190).at(510, y)
        shown = [pinyin_text(whole, 132).at(-92, 24), text(word.hanzi, 48).at(-92, 78), picture(word, 160).at(90, 0)]
        result = card(376, 190, shown, edge=AMBER).at(888, y)
        signs.append(shape(line("M-16 0H16M0 -16V16", WHITE, 9)).at(396, y))
        arrows.append(shape(line("M-28 0H26M8 -18L28 0L8 18", WHITE, 9)).at(640, y))
        speakers += [*map(lone_speaker, (initial, final)), chain_speaker(result, blend(whole), initial, final, result)]
    return plain_page(21, 1, BLEND, [board, signs], speakers, arrows, backdrop=scenery(LESSONS[21].unit, bare=True))


def _block(width, height, colour, label):
    wood = shape(centred_rect(width, height, colour, 12), centred_rect(width - 14, height - 14, WHITE, 7))
    return group(wood, label).sized(width, height).saying(label)


def _roof(word, colour):
    arch = shape(
        path("M-108 82V20C-108 -116 108 -116 108 20V82Z", colour, stroke=colour, width=6, join="round"),
        path("M-101 75V20C-101 -106 101 -106 101 20V75Z", lighten(colour, 0.82), stroke=lighten(colour, 0.82), width=4,
             join="round"),
    )
    return group(arch, picture(word, 104).at(0, -14), text(word.hanzi, 30).at(0, 68)).sized(222, 170).saying(word)


def block_towers():
    words = (
        WORDS["大象"],
        Word("得奖", syllables("de2 jiang3"), "trophy"),
        WORDS["笛子"],
        Word("读书", syllables("du2 shu1"), "open-book"),
    )
    speakers, arrows = [], []
    for word, x, colour in zip(words, (274, 518, 762, 1006), (ORANGE, TEAL, PURPLE, GREEN)):
        whole = word.syllables[0]
        initial, final = (
            _block(108, 140, lighten(tint, 0.3), ruled_pinyin(part, 78, 118)).at(x + side * 57, 538)
            for part, tint, side in ((whole.initial, BLUE, -1), (whole.toned_final, FINAL, 1))
        )
        beam = _block(222, 160, colour, centred_pinyin(whole, 222, 160).moved(0, -10)).at(x, 385)
        roof = _roof(word, colour).at(x, 217)
        said = blend(whole, word)
        steps = [swell(piece, span, card_glow) for piece, span in zip((initial, final, beam), said.spans)]
        speakers += [
            *map(lone_speaker, (initial, final)),
            lone_speaker(roof, glow=None),
            speaker(beam, said, steps, swell(roof, said.spans[3])),
        ]
        badge = shape(circle(0, 0, 20, WHITE), circle(0, 0, 17, colour), line("M0 9V-8M-8 -1L0 -9L8 -1", WHITE, 4.5))
        arrows.append(badge.at(x, 466))
    return plain_page(22, 1, BLEND, (), speakers, arrows, backdrop=scenery(LESSONS[22].unit, bare=True))


def _hull(width, colour):
    half = width / 2
    return shape(
        path(f"M{-half} 34H{half}Q{half - 8} 62 {half - 30} 62H{30 - half}Q{8 - half} 62 {-half} 34Z", colour),
        line(f"M{-half + 2} 35H{half - 2}", darken(colour, 0.2), 5),
    )


def _tug(initial, colour):
    funnel = shape(rect(58, -22, 24, 58, YELLOW, 4), rect(58, -12, 24, 10, colour), circle(80, -40, 9, WHITE))
    cabin = letter_card(initial, 104, 104).at(-4, -14)
    return group(funnel, cabin, _hull(200, colour)).sized(200, 128).saying(cabin)


def _barge(whole, colour):
    cargo = card(150, 100, pinyin_text(whole, 80).at(0, 19), edge=lighten(colour, 0.3)).at(0, -12)
    return group(cargo, _hull(190, colour)).sized(190, 124)


def _cloud(final):
    puffs = shape(rect(-92, -8, 184, 58, WHITE, 29), circle(0, -2, 52, WHITE), circle(-50, -2, 32, WHITE),
                  circle(52, 2, 28, WHITE))
    return group(puffs, ruled_pinyin(final, 62, 92).at(0, 2)).sized(184, 104).saying(spelling(final))


def tugboats():
    columns = (520, 750, 980)
    clouds = [_cloud(f"{final}1").at(x, 172) for final, x in zip("aeu", columns)]
    speakers, ropes = [lone_speaker(cloud, glow=None) for cloud in clouds], []
    barges = []
    for initial, y, colour in zip(LESSONS[26].letters, (298, 426, 554), (ORANGE, PURPLE, GREEN)):
        tug = _tug(initial, colour).at(280, y)
        speakers.append(lone_speaker(tug, glow=None))
        ropes.append(shape(line(f"M{x - 136} 42q22 14 44 0", darken(WOOD, 0.2), 4) for x in columns).at(0, y))
        for final, cloud in zip("aeu", clouds):
            whole = syllable(f"{initial}{final}1")
            barge = _barge(whole, colour).at(cloud.x, y)
            barges.append(chain_speaker(barge, blend(whole), tug, cloud, barge, glow=round_glow))
    return plain_page(26, 1, BLEND, ropes, [speakers, barges], backdrop=art("scenery/wide-river"))
