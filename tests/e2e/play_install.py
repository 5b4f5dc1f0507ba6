"""The program needs neither rights, a home nor a sound device; without a display or its content it says so."""

import os
import shutil
import subprocess

from .course import installed, running_course

NOBODY = {"user": 65534, "group": 65534, "extra_groups": []} if os.geteuid() == 0 else {}
NO_SOUND_DEVICE = {"SDL_DISKAUDIOFILE": "/nonexistent/device"}
# In a sanitized build: another user may not be able to read the list of leaks that are not ours.
NO_LEAK_CHECK = {"LSAN_OPTIONS": "detect_leaks=0"}


def expect_refusal(program, environment, words):
    result = subprocess.run([program], env=environment | NO_LEAK_CHECK, capture_output=True, text=True, timeout=90,
                            check=False)
    lines = result.stderr.splitlines()
    assert result.returncode == 1 and len(lines) == 1 and words in lines[0], result


with installed() as program:
    prefix = program.parents[1]
    subprocess.run(["chmod", "-R", "a+rX,a-w", prefix], check=True)
    bare = {"HOME": "/nonexistent", **NO_SOUND_DEVICE, **NO_LEAK_CHECK}
    with running_course(program=program, settings=bare, **NOBODY) as course:
        course.open(13, "jy1")
        course.shot("game")
        subprocess.run(["chmod", "-R", "u+w", prefix], check=True)

        expect_refusal(program, {}, "cannot open the display")
        expect_refusal(program, {"DISPLAY": ":none"}, "cannot open the display")
        content = prefix / "share/pinyin-course/content"
        shutil.rmtree(content)
        expect_refusal(program, course.desktop.environment, f"cannot read the content in {content}")
