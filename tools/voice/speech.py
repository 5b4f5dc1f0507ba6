"""Utterances as Ogg files."""

from . import audio, timing


def make(stems, folder):
    for stem in stems:
        audio.encode(audio.to_pcm(audio.silence(timing.seconds(stem) - 0.001)), folder / f"{stem}.ogg")
