"""Mono sound as lists of floats from -1 to 1, and the programs that read and write it."""

import array
import itertools
import math
import operator
import subprocess
import wave

from .syllables import VoiceError

RATE = 22050
_FULL_SCALE = 32767
_RAW = ("-t", "raw", "-e", "signed", "-b", 16, "-c", 1, "-r", RATE)


def run(*command, feed=None):
    """The standard output of `command`."""
    try:
        done = subprocess.run([str(word) for word in command], input=feed, capture_output=True, check=False)
    except FileNotFoundError:
        raise VoiceError(f"{command[0]} is not installed (sh scripts/install-deps installs it)") from None
    if done.returncode:
        raise VoiceError(f"{command[0]} failed: {done.stderr.decode(errors='replace').strip()}")
    return done.stdout


def count(seconds):
    return int(seconds * RATE)


def silence(seconds):
    return [0.0] * count(seconds)


def to_pcm(samples):
    if peak(samples) > 1:
        raise VoiceError("a sound is too loud to be stored")
    return array.array("h", [int(sample * _FULL_SCALE) for sample in samples]).tobytes()


def from_pcm(pcm):
    return [sample / _FULL_SCALE for sample in array.array("h", pcm)]


def decode(path, *effects):
    """The sound in `path`, through sox's `effects`."""
    return from_pcm(run("sox", "-R", "-D", "-V1", "--single-threaded", path, *_RAW, "-", *effects))


def encode(pcm, path):
    """Writes Ogg Vorbis; the fixed serial number makes the same sound give the same bytes."""
    run("oggenc", "--quiet", "--raw", "--raw-chan=1", f"--raw-rate={RATE}", "--quality=6", "--serial=1",
        "--output", path, "-", feed=pcm)


def read_wav(path):
    with wave.open(str(path)) as file:
        return from_pcm(file.readframes(file.getnframes()))


def write_wav(samples, path):
    with wave.open(str(path), "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(to_pcm(samples))


def gain(decibels):
    return 10 ** (decibels / 20)


def peak(samples):
    return max(max(samples, default=0), -min(samples, default=0))


def rms(samples):
    return math.sqrt(sum(map(operator.mul, samples, samples)) / max(1, len(samples)))


def scaled(samples, factor):
    return [sample * factor for sample in samples]


def faded(samples, fade_in, fade_out):
    """`samples` with half-cosine ends, of the given seconds."""
    result = list(samples)
    for length, end in ((fade_in, 0), (fade_out, -1)):
        steps = min(count(length), len(result))
        for step in range(steps):
            result[end - step if end else step] *= 0.5 - 0.5 * math.cos(math.pi * step / steps)
    return result


def mix(samples, start, added):
    """Adds `added` into `samples` from the place `start`, making it longer if need be."""
    samples += [0.0] * (start - len(samples))
    shared = min(len(added), len(samples) - start)
    samples[start:start + shared] = map(operator.add, samples[start:start + shared], added)
    samples += added[shared:]


def cross_faded(head, tail, seconds):
    joined = faded(head, 0, seconds)
    mix(joined, len(head) - count(seconds), faded(tail, seconds, 0))
    return joined


def high_passed(samples, hertz):
    """Four one-pole filters in a row."""
    keep = 1 / (1 + 2 * math.pi * hertz / RATE)
    for _ in range(4):
        steps = (b - a for a, b in itertools.pairwise([0, *samples]))
        samples = list(itertools.accumulate(steps, lambda last, step: keep * last + (1 + keep) / 2 * step))
    return samples
