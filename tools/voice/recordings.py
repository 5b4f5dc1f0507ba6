"""The recorded syllables of Debian's gcin-voice: finding the best take of each, and mending what has none."""

import itertools
from pathlib import Path
from typing import NamedTuple

from . import audio, pitch, praat
from .syllables import ASPIRATED, HISSED, HUMMED, SYLLABLES, VoiceError

FOLDER = Path("/usr/share/gcin-voice/ogg")
_SPEAKER = "3.ogg"  # the other speaker's files are cut short

# The folders are named in zhuyin, with no digit for the first tone and 1 for the neutral one.
_INITIALS = dict(zip("b p m f d t n l g k h j q x zh ch sh r z c s".split(), "ㄅㄆㄇㄈㄉㄊㄋㄌㄍㄎㄏㄐㄑㄒㄓㄔㄕㄖㄗㄘㄙ"))
_FINALS = dict(pair.split(":") for pair in """
    a:ㄚ o:ㄛ e:ㄜ ai:ㄞ ei:ㄟ ao:ㄠ ou:ㄡ an:ㄢ en:ㄣ ang:ㄤ eng:ㄥ er:ㄦ
    i:ㄧ ia:ㄧㄚ io:ㄧㄛ ie:ㄧㄝ iao:ㄧㄠ iu:ㄧㄡ ian:ㄧㄢ in:ㄧㄣ iang:ㄧㄤ ing:ㄧㄥ iong:ㄩㄥ
    u:ㄨ ua:ㄨㄚ uo:ㄨㄛ uai:ㄨㄞ ui:ㄨㄟ uan:ㄨㄢ un:ㄨㄣ uang:ㄨㄤ ueng:ㄨㄥ ong:ㄨㄥ
    v:ㄩ ve:ㄩㄝ van:ㄩㄢ vn:ㄩㄣ""".split())
_WRITTEN_WITHOUT_I = ("zh", "ch", "sh", "r", "z", "c", "s")
# Level and rising takes are long and smooth; the others are short and end in creak.
_SMOOTH_TONES, _OTHER_TONES = ("", "2"), ("3", "4", "1")

# Syllables that were not recorded, or with too little steady voice or too faint a consonant: each takes its initial
# from one syllable and its final from another. A final by itself is taken from after an h, which leaves no trace on it.
_SPLICED = {SYLLABLES[spelling]: [SYLLABLES[part] for part in parts] for spelling, *parts in map(str.split, """
    pou po dou, me men de, fa fu fa, fo fu bo, fei fu fei, fou fu dou, dei de hei, den deng gen, te teng de,
    nai na dai, nou nong dou,
    nen neng gen, nuan nu duan, nv nv ju, nve nv jue, lo long bo, le leng de, lia li jia, lve lv jue,
    gei gen hei, kao kang gao, ken keng gen, kuo ku guo, kuai ku guai, kei keng hei, jiong ju xiong,
    zhuai zhu guai, zhei zhen hei, chua chu zhua, chuai chu guai, shun shu chun, re reng zhe, rang ran zhang,
    ruo ru zhuo, rui ru chui, ruan ru zhuan, zen zeng sen, zui zu sui, ce ceng ze, cou cong sou, cuan cu suan,
    se seng ze, pie pi bie, mu meng bu, miu mi diu, nei neng hei, niao ni diao, gun gu hun, run ru chun,
    ei hei, ong hong""".split(","))}

_BREATHY = ASPIRATED + HISSED
_MARGIN = 0.05  # silence around a take, since a pitch is only known well inside a sound
_HUM = 0.06  # seconds of m, n, l or r before the vowel
_SPLICE = 0.008


class Take(NamedTuple):
    """A syllable as recorded: its consonant runs from `start` to the first frame of `voice`."""

    samples: list
    start: float
    voice: list

    @property
    def voice_start(self):
        return self.voice[0].time

    @property
    def voice_seconds(self):
        return self.voice[-1].time - self.voice_start


def takes(syllables):
    """The take to speak each of `syllables` with."""
    if not FOLDER.is_dir():
        raise VoiceError(f"the recordings in {FOLDER} are missing (sh scripts/install-deps installs them)")
    recorded = _best_takes({part for syllable in syllables for part in _parts(syllable)})
    return {syllable: _joined(syllable, *(recorded[part] for part in _parts(syllable))) for syllable in syllables}


def _parts(syllable):
    return _SPLICED.get(syllable, (syllable,))


def _best_takes(syllables):
    files = [(syllable, path) for syllable in syllables for path in _files(syllable)]
    sounds = [_load(path) for _, path in files]
    found = {syllable: [] for syllable in syllables}
    for (syllable, _), samples, frames in zip(files, sounds, praat.track(sounds)):
        if voice := pitch.voice(frames):
            found[syllable].append(_measured(syllable, samples, frames, voice))
    for syllable, candidates in found.items():
        if not candidates:
            raise VoiceError(f"there is no usable recording of {syllable}")
    return {syllable: max(candidates, key=lambda take: _merit(syllable, take))
            for syllable, candidates in found.items()}


def _files(syllable):
    silent_final = syllable.final == "i" and syllable.initial in _WRITTEN_WITHOUT_I
    name = _INITIALS.get(syllable.initial, "") + ("" if silent_final else _FINALS[syllable.final])

    def existing(tones):
        return [path for tone in tones if (path := FOLDER / (name + tone) / _SPEAKER).exists()]

    if name == "ㄖ":  # in its first-tone folder lies the letter's name, which is nearly all hiss
        return existing("4")
    return existing(_SMOOTH_TONES) or existing(_OTHER_TONES)


def _load(path):
    """The filters take out the microphone's rumble and a whine at 10 kHz."""
    return audio.decode(path, "gain", -9, "highpass", 80, "sinc", "-t", 500, -9400, "rate", audio.RATE,
                        "pad", _MARGIN, _MARGIN)


def _measured(syllable, samples, frames, voice):
    loud = pitch.loudest(voice)
    # A vowel that starts abruptly is loud before its pitch can be measured; what is loud for long is breath.
    before = reversed(frames[:frames.index(voice[0])])
    early = list(itertools.takewhile(lambda frame: frame.decibels > loud - 10, before))
    breath = syllable.initial in _BREATHY and len(early) * praat.FRAME_SECONDS >= 0.06
    lone_vowel = len(str(syllable)) == 1  # begins with a catch in the throat, and loses nothing with it
    if not breath and not lone_vowel:
        voice = [frame._replace(hertz=voice[0].hertz) for frame in reversed(early)] + voice
    if syllable.initial in _BREATHY:
        # Breath has a pitch of sorts before the vowel has begun.
        voice = list(itertools.dropwhile(lambda frame: frame.decibels < loud - 14, voice))
        samples = _without_thump(samples, voice[0].time)
    if syllable.final == "v":  # the speaker lets his lips go, and ends on an i
        voice = voice[:max(36, len(voice) * 2 // 3)]
    return Take(samples, min(_onset(samples, voice[0].time), voice[0].time - 0.01), voice)


def _onset(samples, voice_start):
    """Where the consonant rises out of the room's noise."""
    step = audio.count(praat.FRAME_SECONDS)
    edges = [b - a for a, b in zip(samples, samples[1:audio.count(voice_start)])]
    levels = [audio.rms(edges[place:place + step]) for place in range(0, len(edges), step)]
    loud = max(levels[:-3]) or max(levels)  # the last steps may already be vowel
    return next(place for place, level in enumerate(levels) if level >= loud / 6) * step / audio.RATE


def _without_thump(samples, voice_start):
    """The speaker's breath hits the microphone."""
    cut = audio.count(voice_start)
    return audio.cross_faded(audio.high_passed(samples[:cut], 450), samples[cut - audio.count(_SPLICE):], _SPLICE)


def _merit(syllable, take):
    """Steady voice up to what is needed, a long puff where there should be one, and well above the noise."""
    steady = min(0.25, len(take.voice) * praat.FRAME_SECONDS)
    rough = take.voice_seconds + praat.FRAME_SECONDS - len(take.voice) * praat.FRAME_SECONDS
    puff = min(0.1, take.voice_start - take.start) if syllable.initial in _BREATHY else 0
    return steady - rough + puff + 0.1 * take.voice_seconds + 0.005 * pitch.loudest(take.voice)


def _joined(syllable, *parts):
    if len(parts) == 1:
        return parts[0]
    head, tail = parts
    hum = _HUM if syllable.initial in HUMMED else 0
    cut, resume = head.voice_start + hum, tail.voice_start + (0.015 if hum else 0)
    level = pitch.loudest(head.voice) - pitch.loudest(tail.voice)
    samples = audio.cross_faded(audio.scaled(head.samples[:audio.count(cut)], audio.gain(-level)),
                                tail.samples[audio.count(resume - _SPLICE):], _SPLICE)
    voice = [frame._replace(decibels=frame.decibels - level) for frame in head.voice if frame.time < cut]
    voice += [frame._replace(time=frame.time - resume + cut) for frame in tail.voice if frame.time >= resume]
    return Take(samples, head.start, voice)
