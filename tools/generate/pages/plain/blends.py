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
    BLEND, WOOD, Utterance, blend, card_glow, chain_speaker, lone_speaker, plain_page, round_glow, soft_glow,
    speaker, swell,
)

_LEAF = shape(
    path("M-140 6C-120 -116 84 -118 136 -2C84 104 -116 116 -140 6Z", "#58b65c"),
    path("M-129 6C-110 -103 78 -105 125 -2C77 92 -106 103 -129 6Z", "#f4fcec"),
).sized(276, 168)


def _segment(whole, colour):
    feet = [ellipse(x, 72, 13, 9, darken(colour, 0.3)) for x in (-24, 24)]
    body = shape(feet, circle(0, 0, 71, colour), circle(0, 0, 61, WHITE))
    return group(body, pinyin_text(whole, 68).at(0, 20)).sized(138, 138)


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
    leaf, tones = _LEAF.at(252, y), first.four_tones
    segments = [_segment(whole, lighten(colour, 0.25 * (n % 2))).at(548 + 138 * n, y) for n, whole in enumerate(tones)]
    spelt = text([(first.initial, INITIAL), ("-", SOFT_INK), (first.final, FINAL)], 96, bold=True)
    dash = text("-", 96, SOFT_INK, bold=True)

    def on_leaf(vowel, said):
        initial, final = pinyin_text(first.initial, 96), pinyin_text(vowel, 96)
        left, baseline = leaf.x - spelt.width / 2, y + 30
        return [
            leaf,
            dash.at(left + initial.width + dash.width / 2, baseline),
            swell(initial.at(left + initial.width / 2, baseline), said.spans[0], by=1.2),
            swell(final.at(left + spelt.width - final.width / 2, baseline), said.spans[1], by=1.2),
        ]

    def blending(segment, whole):
        said = blend(whole)
        motion = [on_leaf(whole.toned_final, said), swell(segment, said.spans[2], round_glow, 1.2)]
        return speaker(segment, said, motion, glow=round_glow)

    spelling_out = Utterance(*map(spelling, (first.initial, first.final)))
    leaf_face = group(_LEAF, spelt.at(0, 30)).sized(*_LEAF.size).at(leaf.x, y)
    head, all_four = _head(colour).at(1086, y - 14), Utterance(*tones)
    hops = [swell(segment, span, round_glow, 1.2) for segment, span in zip(segments, all_four.spans)]
    return [
        speaker(leaf_face, spelling_out, on_leaf(first.final, spelling_out), glow=soft_glow),
        map(blending, segments, tones),
        speaker(head, all_four, hops, head, glow=round_glow),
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
        shown = [pinyin_text(whole, 118).at(-92, 20), text(word.hanzi, 44).at(-92, 72), picture(word, 160).at(90, 0)]
        result = card(376, 190, shown, edge=AMBER).at(888, y)
        signs.append(shape(line("M-16 0H16M0 -16V16", WHITE, 9)).at(396, y))
        arrows.append(shape(line("M-28 0H26M8 -18L28 0L8 18", WHITE, 9)).at(640, y))
        speakers += [*map(lone_speaker, (initial, final)), chain_speaker(result, blend(whole), initial, final, result)]
    return plain_page(21, 1, BLEND, [board, signs], speakers, arrows, backdrop=scenery(LESSONS[21].unit, bare=True))


def _block(width, height, colour, label):
    wood = shape(centred_rect(width, height, colour, 12), centred_rect(width - 18, height - 18, WHITE, 6))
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
        beam = _block(222, 160, colour, centred_pinyin(whole, 222, 160).moved(0, -2)).at(x, 385)
        roof = _roof(word, colour).at(x, 217)
        said = blend(whole, word)
        steps = [swell(piece, span, card_glow) for piece, span in zip((initial, final, beam), said.spans)]
        speakers += [
            *map(lone_speaker, (initial, final)),
            lone_speaker(roof, soft_glow),
            speaker(beam, said, steps, swell(roof, said.spans[3])),
        ]
        badge = shape(circle(0, 0, 20, WHITE), circle(0, 0, 17, colour), line("M0 9V-8M-8 -1L0 -9L8 -1", WHITE, 4.5))
        arrows.append(badge.at(x, 466))
    return plain_page(22, 1, BLEND, (), speakers, arrows, backdrop=scenery(LESSONS[22].unit, bare=True))


def _hull(colour, bow=0):
    """A bow rises that much higher than the stern."""
    return shape(
        ellipse(0, 56, 108, 6, "#d9f1fd"),
        path(f"M{-96 - bow} {34 - bow}Q-80 34 -56 34H96Q90 56 68 56H-66Q-90 56 {-96 - bow} {34 - bow}Z", colour),
        line("M-70 45H76", lighten(colour, 0.55), 3),
    )


def _tug(initial, colour):
    funnel = shape(
        rect(60, -20, 24, 56, YELLOW, 4),
        rect(60, -11, 24, 10, colour),
        [circle(x, y, r, WHITE) for x, y, r in ((76, -32, 7), (90, -44, 10))],
    )
    label = ruled_pinyin(initial, 78, 104)
    cabin = card(104, 112, label.at(0, -5), edge=lighten(colour, 0.3)).at(-2, -8)
    return group(funnel, cabin, _hull(colour, bow=20)).sized(210, 122).saying(label)


def _barge(whole, colour):
    cargo = card(146, 96, pinyin_text(whole, 74).at(0, 16), edge=lighten(colour, 0.3)).at(0, -8)
    return group(cargo, _hull(colour)).sized(192, 116)


def _cloud(final):
    billows = ((0, -2, 52), (-50, -2, 32), (52, 2, 28))
    puffs = shape(rect(-92, -8, 184, 58, WHITE, 29), [circle(*billow, WHITE) for billow in billows])
    return group(puffs, ruled_pinyin(final, 62, 98).at(0, -3)).sized(184, 104).saying(spelling(final))


def tugboats():
    """A table of blends: each tug tows the syllables of its initial, each beneath the cloud of its final."""
    finals, columns = "aeu", (530, 770, 1010)
    clouds = [_cloud(f"{final}1").at(x, 174) for final, x in zip(finals, columns)]
    tugs, barges, ropes = [], [], []
    for initial, y, colour in zip(LESSONS[26].letters, (302, 430, 558), (ORANGE, PURPLE, GREEN)):
        tugs.append(_tug(initial, colour).at(290, y))
        ropes.append(shape(line(f"M{x - 148} 40q28 14 56 0", darken(WOOD, 0.2), 4) for x in columns).at(0, y))
        for final, cloud in zip(finals, clouds):
            whole = syllable(f"{initial}{final}1")
            barge = _barge(whole, colour).at(cloud.x, y)
            barges.append(chain_speaker(barge, blend(whole), tugs[-1], cloud, barge, glow=_halo))
    headings = [lone_speaker(heading, _halo) for heading in clouds + tugs]
    return plain_page(26, 1, BLEND, ropes, [headings, barges], backdrop=art("scenery/wide-river"))


def _halo(piece):
    """Flat enough to leave the rows above and below alone."""
    return group(soft_glow(piece.at(0, 0)).but(scaleY=0.58)).at(piece.x, piece.y)
