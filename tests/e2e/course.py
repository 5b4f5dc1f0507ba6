"""The installed program on a display of its own, worked with real pointer events.

The program cannot be asked anything, so pinyin-preview plays along as its twin: it gets the same pointer events, and
tells where instances lie and what the screen should come to show.

    with running_course() as course:
        course.open(13, "jy1")
        course.click("mc1")
        course.expect_change("the first pick glows")
"""

import os
import subprocess
import sys
import tempfile
import time
from contextlib import ExitStack, contextmanager
from pathlib import Path

from tools.sheet.preview import Preview

WIDTH, HEIGHT = 1280, 720
_ACTIVITY_BUTTONS = {"kuai": "a1", "si": "a2", "jy": "a3", "shu": "a4", "pin": "a5"}
_PATIENCE_SECONDS = 20
_TWO_FRAMES = 0.1


def _alike(colour, other):
    return all(abs(a - b) < 40 for a, b in zip(colour, other))


def _pixel(picture, index):
    return picture[3 * index:3 * index + 3]


def _changed_pixels(before, after):
    rows = (range(y * WIDTH, (y + 1) * WIDTH) for y in range(HEIGHT))
    changed_rows = (row for row in rows if before[3 * row.start:3 * row.stop] != after[3 * row.start:3 * row.stop])
    return [index for row in changed_rows for index in row if not _alike(_pixel(before, index), _pixel(after, index))]


class Course:
    """`twin` is the Preview; use it only to ask (`course.twin("get a1")`), or the two part ways."""

    def __init__(self, twin, environment, shots):
        self.twin = twin
        self._environment = environment
        self._shots = shots
        self._expected = bytes(3 * WIDTH * HEIGHT)

    def open(self, lesson, module):
        """Goes from the cover to a lesson's module the way a child does."""
        self._go("_menu")
        self._go(f"a{lesson}")
        activity = module.rstrip("0123456789")
        if self._module() == "caidan":
            self._go(_ACTIVITY_BUTTONS[activity])
        if activity == "shu" and module != activity:
            self._go(f"a{module[-1]}")
        while self._module() != module:
            self._go(f"g{int(self._module()[-1]) + 1}")

    def centre(self, name):
        left, top, right, bottom = self.twin(f"get {name}")["box"]
        return round((left + right) / 2), round((top + bottom) / 2)

    def move(self, x, y):
        """Also lets a frame pass, so that a pen cursor has followed."""
        self._pointer(f"move {round(x)} {round(y)}", "mousemove", round(x), round(y))

    def press(self):
        self._pointer("press", "mousedown", 1)

    def release(self):
        self._pointer("release", "mouseup", 1)

    def click(self, name):
        """At the centre of the instance's box."""
        self.move(*self.centre(name))
        self.press()
        self.release()

    def drag(self, *points):
        """Presses at the first point and releases at the last."""
        self.move(*points[0])
        self.press()
        for point in points[1:]:
            self.move(*point)
        self.release()

    def expect_change(self, what, frames=36):
        """Waits until the screen shows what has changed in the twin since the last wait, `frames` from now."""
        before = self._expected
        self.twin(f"step {frames}")
        self.twin(f"shot {self._shots / 'expected.png'}")
        after = self._expected = self._run("convert", self._shots / "expected.png", "-depth", 8, "rgb:-")
        changed = _changed_pixels(before, after)
        if not changed:
            raise AssertionError(f"{what}: nothing changed, even in the preview")
        sample = changed[::len(changed) // 2000 + 1]
        # Not all of them: whatever keeps moving is at another frame in the twin.
        self._wait(what, lambda screen: sum(_alike(_pixel(screen, i), _pixel(after, i)) for i in sample)
                   > 0.8 * len(sample))

    def expect_colour(self, what, point, colour):
        """Waits until the stage point shows about that colour (#rrggbb)."""
        index = round(point[1]) * WIDTH + round(point[0])
        self._wait(what, lambda screen: _alike(_pixel(screen, index), bytes.fromhex(colour[1:])))

    def expect_flash(self, what, name, point, colour):
        """Clicks until the point is seen in that colour: what a click shows for a moment may pass between two looks."""
        index = round(point[1]) * WIDTH + round(point[0])

        def seen_or_click(screen):
            return _alike(_pixel(screen, index), bytes.fromhex(colour[1:])) or self.click(name)

        self._wait(what, seen_or_click)

    def expect_still(self, what, seconds):
        """Watches the screen for that long, in which nothing may move."""
        first, deadline = self._screen(), time.monotonic() + seconds
        while time.monotonic() < deadline:
            if _changed_pixels(first, self._screen()):
                self.shot("failure")
                raise AssertionError(f"{what}: the screen changed; see failure.png in {self._shots}")

    def shot(self, name):
        self._run("import", "-window", "root", self._shots / f"{name}.png")

    def _module(self):
        return self.twin("get")["module"].rpartition("/")[2]

    def _go(self, button):
        self.click(button)
        self.expect_change(f"{button} opens {self._module()}", frames=12)

    def _pointer(self, command, *xdotool):
        self._run("xdotool", *xdotool)
        self.twin(command)
        self.twin("step 2")
        time.sleep(_TWO_FRAMES)

    def _wait(self, what, is_shown):
        deadline = time.monotonic() + _PATIENCE_SECONDS
        while not is_shown(self._screen()):
            if time.monotonic() > deadline:
                self.shot("failure")
                raise AssertionError(f"{what}: not on screen; see failure.png and expected.png in {self._shots}")

    def _screen(self):
        return self._run("import", "-window", "root", "-depth", 8, "rgb:-")

    def _run(self, *command):
        return subprocess.run(list(map(str, command)), env=self._environment, check=True, stdout=subprocess.PIPE).stdout


@contextmanager
def _display(work):
    """An X session of the stage's size, which lasts until the shell's input is closed."""
    script = f'. "$0"; xsession_start {WIDTH} {HEIGHT} "$1" && echo "$DISPLAY" && read -r _; xsession_stop'
    with subprocess.Popen(["sh", "-c", script, Path(__file__).with_name("xsession.sh"), work], stdin=subprocess.PIPE,
                          stdout=subprocess.PIPE, text=True) as shell:
        yield shell.stdout.readline().strip()


@contextmanager
def running_course():
    """The course at its cover, installed from the build folder that the command line names."""
    build = Path(sys.argv[1]).resolve()
    shots = build / "e2e-shots" / Path(sys.argv[0]).stem
    shots.mkdir(parents=True, exist_ok=True)
    with ExitStack() as stack:
        work = Path(stack.enter_context(tempfile.TemporaryDirectory()))
        subprocess.run(["cmake", "--install", build, "--prefix", work], check=True, stdout=subprocess.DEVNULL)
        environment = {**os.environ, "DISPLAY": stack.enter_context(_display(work)), "SDL_AUDIODRIVER": "dummy"}
        program = stack.enter_context(subprocess.Popen([work / "bin/pinyin-course"], env=environment))
        stack.callback(program.terminate)
        twin = stack.enter_context(Preview(build / "content", build / "pinyin-preview"))
        twin("open face")
        course = Course(twin, environment, shots)
        course.expect_change("the cover")
        yield course
