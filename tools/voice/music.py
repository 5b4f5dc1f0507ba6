"""The chimes and tunes: our own, on the five notes of Chinese folk song, and well below the voice."""

import math
from typing import NamedTuple

from . import audio
from .syllables import VoiceError


class Instrument(NamedTuple):
    partials: tuple  # (multiple of the note's frequency, strength); the higher ones die sooner
    attack: float
    ring: float  # seconds until a note has died away


_BELL = Instrument(((1, 1), (2, 0.25), (3, 0.08)), attack=0.004, ring=0.5)
_MUSIC_BOX = Instrument(((1, 1), (2, 0.3), (4, 0.06)), attack=0.006, ring=1.1)
_MARIMBA = Instrument(((1, 1), (4, 0.15)), attack=0.005, ring=0.7)
_HARP = Instrument(((1, 1), (2, 0.4), (3, 0.15)), attack=0.012, ring=1.4)
_HUM = Instrument(((1, 1), (2, 0.35), (3, 0.1)), attack=0.03, ring=0.42)
_WOOD = Instrument(((1, 1), (2.7, 0.3)), attack=0.001, ring=0.05)


class Piece(NamedTuple):
    """Notes are written like `C5`, one a step; `.` lets a step pass. The bass moves every fourth step."""

    instrument: Instrument
    step: float
    peak_decibels: float
    melody: str
    bass: str = ""


PIECES = {
    "dui": Piece(_BELL, 0.08, -16, "C6 E6 G6"),
    "cuo": Piece(_HUM, 0.16, -17, "E4 C4"),
    "click": Piece(_WOOD, 0, -22, "A5"),
    "tune1": Piece(_MUSIC_BOX, 0.25, -22, "E5 G5 A5 G5  E5 D5 C5 .  D5 E5 G5 D5  C5", "C4 A3 G3 C4"),
    "tune2": Piece(_MARIMBA, 0.2, -21, "G4 C5 C5 D5  E5 . G5 .  A5 G5 E5 C5  D5 . G4 .  C5", "C4 C4 A3 G3 C4"),
    "tune3": Piece(_HARP, 0.3, -22, "A4 C5 D5 .  F5 D5 C5 .  D5 C5 A4 G4  F4", "F3 D3 C3 F3"),
    "tune4": Piece(_MUSIC_BOX, 0.22, -22, "D5 . B4 D5  E5 . G5 .  E5 D5 B4 G4  A4 B4 A4 .  G4", "G3 E3 G3 D3 G3"),
}
_BASS_STRENGTH = 0.45


def make(name, path):
    if name not in PIECES:
        raise VoiceError(f'there is no sound "{name}" (there are {", ".join(PIECES)})')
    audio.encode(audio.to_pcm(_play(PIECES[name])), path)


def _play(piece):
    samples = []
    for notes, instrument, step, strength in ((piece.melody, piece.instrument, piece.step, 1),
                                              (piece.bass, _HARP, 4 * piece.step, _BASS_STRENGTH)):
        for place, note in enumerate(notes.split()):
            if note != ".":
                audio.mix(samples, audio.count(place * step), audio.scaled(_note(note, instrument), strength))
    return audio.scaled(samples, audio.gain(piece.peak_decibels) / audio.peak(samples))


def _note(name, instrument):
    semitones_from_a4 = "C.D.EF.G.A.B".index(name[0]) - 9 + 12 * (int(name[1]) - 4)
    turn = 2 * math.pi * 440 * 2 ** (semitones_from_a4 / 12) / audio.RATE
    length = audio.count(instrument.ring)
    samples = []
    for multiple, strength in instrument.partials:
        decay = -4 * math.sqrt(multiple) / length
        audio.mix(samples, 0, [strength * math.exp(decay * i) * math.sin(turn * multiple * i) for i in range(length)])
    return audio.faded(samples, instrument.attack, instrument.ring / 4)
