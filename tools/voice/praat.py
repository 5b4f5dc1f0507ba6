"""What Praat does for us: following the pitch of sounds and changing it. Each call is one run, for many sounds."""

import math
import tempfile
from pathlib import Path
from typing import NamedTuple

from . import audio

FRAME_SECONDS = 0.005
_LOWEST_HERTZ, _HIGHEST_HERTZ = 75, 300

# The hiss above the first harmonics only confuses the search.
_TRACK = f"""
procedure track: .number
  sound = Read from file: string$ (.number) + ".wav"
  low = Filter (pass Hann band): 0, 1500, 200
  level = To Intensity: 150, {FRAME_SECONDS}, "yes"
  selectObject: low
  pitch = To Pitch (ac): {FRAME_SECONDS}, {_LOWEST_HERTZ}, 15, "no", 0.03, 0.4, 0.1, 0.5, 0.14, {_HIGHEST_HERTZ}
  times# = List all frame times
  hertz# = List values in all frames: "Hertz"
  selectObject: level
  for frame to size (times#)
    decibels = Get value at time: times# [frame], "linear"
    appendInfoLine: .number, " ", times# [frame], " ", hertz# [frame], " ", decibels
  endfor
  removeObject: sound, low, level, pitch
endproc
"""


class Frame(NamedTuple):
    time: float
    hertz: float | None  # None where there is no voice
    decibels: float


class Reshaping(NamedTuple):
    """Lists of points, both at times of the original."""

    hertz: list
    stretch: list


def semitones(hertz, reference):
    return 12 * math.log2(hertz / reference)


def track(sounds):
    """The frames of each of `sounds`."""
    with tempfile.TemporaryDirectory() as scratch:
        script = [_TRACK, *(f"@track: {number}" for number in range(len(sounds)))]
        output = _run(script, sounds, Path(scratch))
    tracks = [[] for _ in sounds]
    for line in output.decode().splitlines():
        number, time, hertz, decibels = (None if "undefined" in word else float(word) for word in line.split())
        tracks[int(number)].append(Frame(time, hertz, decibels or 0))
    return tracks


def reshape(jobs):
    """For each (sound, the frames of its voice, reshapings), the sound in each new shape, by overlap-add."""
    script = []
    for number, (_, voice, reshapings) in enumerate(jobs):
        script += _analysis(number, voice)
        for variant, reshaping in enumerate(reshapings):
            script += _resynthesis(reshaping, f"{number}-{variant}.wav")
        script += ["select all", "Remove"]
    with tempfile.TemporaryDirectory() as scratch:
        _run(script, [sound for sound, _, _ in jobs], Path(scratch))
        return [[audio.read_wav(Path(scratch, f"{number}-{variant}.wav")) for variant in range(len(reshapings))]
                for number, (_, _, reshapings) in enumerate(jobs)]


def _analysis(number, voice):
    """Marks the voice's periods by the frames we trust: Praat's own guess takes hiss for voice and creak for none."""
    return [
        f'sound = Read from file: "{number}.wav"',
        "end = Get end time",
        f"manipulation = To Manipulation: 0.05, {_LOWEST_HERTZ}, {_HIGHEST_HERTZ}",
        *_tier("PitchTier", [(frame.time, frame.hertz) for frame in voice]),
        f"To Pitch: {FRAME_SECONDS}, {_LOWEST_HERTZ}, {_HIGHEST_HERTZ}",
        f"Formula: ~ if x < {voice[0].time - 0.008} or x > {voice[-1].time + 0.015} then 0 else self fi",
        "plusObject: sound",
        "To PointProcess (cc)",
        "plusObject: manipulation",
        "Replace pulses",
    ]


def _resynthesis(reshaping, file):
    return [
        *_tier("PitchTier", reshaping.hertz), "plusObject: manipulation", "Replace pitch tier",
        *_tier("DurationTier", reshaping.stretch), "plusObject: manipulation", "Replace duration tier",
        # What has no voice is cut up at random; the seed makes every build the same.
        "random_initializeWithSeedUnsafelyButPredictably (1)",
        "selectObject: manipulation", "Get resynthesis (overlap-add)", f'Save as WAV file: "{file}"',
    ]


def _tier(kind, points):
    return [f'Create {kind}: "tier", 0, end', *(f"Add point: {time:.5f}, {value:.4f}" for time, value in points)]


def _run(script, sounds, scratch):
    for number, sound in enumerate(sounds):
        audio.write_wav(sound, scratch / f"{number}.wav")
    (scratch / "script.praat").write_text("\n".join(script) + "\n", encoding="utf-8")
    return audio.run("praat", "--no-pref-files", "--no-plugins", "--run", scratch / "script.praat")
