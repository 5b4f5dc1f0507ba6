"""Utterances as Ogg files: every distinct beat is shaped once, and the utterances are joined from them."""

import concurrent.futures
import sys

from . import audio, checks, shaping, timing

# Large enough that starting Praat hardly counts, small enough to keep every core busy to the end.
_SYLLABLES_A_BATCH, _UTTERANCES_A_BATCH = 12, 30


def make(stems, folder):
    """Writes `folder`/STEM.ogg for each of `stems`, and checks what it wrote."""
    plans = {stem: timing.plan(stem) for stem in stems}
    beats = {beat for plan in plans.values() for beat in plan}
    syllables = sorted({beat.syllable for beat in beats})
    with concurrent.futures.ProcessPoolExecutor() as pool:
        shaped = {}
        jobs = [pool.submit(shaping.shape, [beat for beat in beats if beat.syllable in batch])
                for batch in _batches(syllables, _SYLLABLES_A_BATCH)]
        for sounds in _with_progress(jobs, f"Voice: shaping {len(syllables)} syllables"):
            shaped |= sounds
        jobs = [pool.submit(_write, {stem: [(beat, shaped[beat]) for beat in plans[stem]] for stem in batch}, folder)
                for batch in _batches(list(plans), _UTTERANCES_A_BATCH)]
        list(_with_progress(jobs, f"Voice: joining and checking {len(plans)} utterances"))


def _batches(items, size):
    return [items[start:start + size] for start in range(0, len(items), size)]


def _with_progress(jobs, label):
    """The results of `jobs`. On a terminal the line counts up; a log gets it once."""
    print(label, end="", flush=True)
    try:
        for done, job in enumerate(jobs, 1):
            yield job.result()
            if sys.stdout.isatty():
                print(f"\r{label}: {100 * done // len(jobs)}%", end="", flush=True)
    finally:
        print(flush=True)


def _write(utterances, folder):
    paths = {stem: folder / f"{stem}.ogg" for stem in utterances}
    for stem, shaped_beats in utterances.items():
        audio.encode(audio.to_pcm(_joined(shaped_beats)), paths[stem])
    checks.check({stem: audio.decode(path) for stem, path in paths.items()})


def _joined(shaped_beats):
    samples, time = [], 0
    for beat, pcm in shaped_beats:
        audio.mix(samples, audio.count(time + beat.silence), audio.from_pcm(pcm))
        time += beat.seconds
    return samples
