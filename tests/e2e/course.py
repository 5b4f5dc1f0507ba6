"""The installed program on a display of its own, worked with real pointer events.

The program cannot be asked anything, so pinyin-preview plays along as its twin: it gets the same pointer events, and
tells where instances lie and what the screen should come to show. All points are in stage coordinates.

    with running_course() as course:
        course.open(13, "jy1")
        course.click("mc1")
        course.expect_change("the first pick glows")
"""

import subprocess
import sys
import tempfile
import time
from contextlib import ExitStack, contextmanager
from pathlib import Path

from tools.sheet.preview import Preview
from tools.voice import audio

from .desktop import desktop
from .picture import Picture, alike
from .recording import Recording

WIDTH, HEIGHT = 1280, 720
BUILD = Path(sys.argv[1]).resolve()
_SHOTS = BUILD / "e2e-shots" / Path(sys.argv[0]).stem
_ACTIVITY_BUTTONS = {"kuai": "a1", "si": "a2", "jy": "a3", "shu": "a4", "pin": "a5"}
_PATIENCE_SECONDS = 90
_FRAME_SECONDS = 1 / 24
_BLACK = Picture(WIDTH, bytes(4 * WIDTH * HEIGHT))


def _preview():
    return Preview(BUILD / "content", BUILD / "pinyin-preview")


def _picture_of(preview):
    preview(f"shot {_SHOTS / 'expected.png'}")
    return Picture.read(_SHOTS / "expected.png", WIDTH)


class Course:
    """`twin` is the Preview; use it only to ask (`course.twin("get a1")`), or the two part ways."""

    def __init__(self, program, screen, recording, twin):
        self.twin = twin
        self.desktop = screen
        self._program = program
        self._recording = recording
        self._expected = _BLACK
        self._window_box = screen.box
        self.window = self._wait("a window opens", lambda: screen.window_of(program))

    def open(self, lesson, module):
        """Goes from the cover to a lesson's module the way a child does."""
        self.go("_menu")
        self.go(f"a{lesson}")
        activity = module.rstrip("0123456789")
        if self.module() == "caidan":
            self.go(_ACTIVITY_BUTTONS[activity])
        if activity == "shu" and module != activity:
            self.go(f"a{module[-1]}")
        while self.module() != module:
            self.go(f"g{int(self.module()[-1]) + 1}")

    def go(self, button):
        """Clicks a button that leads to another page, and waits for that page."""
        self.click(button)
        self.expect_page()

    def module(self):
        return self.twin("get")["module"].rpartition("/")[2]

    def centre(self, name):
        left, top, right, bottom = self.twin(f"get {name}")["box"]
        return round((left + right) / 2), round((top + bottom) / 2)

    def move(self, x, y):
        """Also lets a frame pass, so that a pen cursor has followed."""
        self._pointer(f"move {round(x)} {round(y)}", "mousemove", *self._on_screen(x, y))

    def press(self):
        self._pointer("press", "mousedown", 1)

    def release(self):
        self._pointer("release", "mouseup", 1)

    def click(self, name):
        """At the centre of the instance's box."""
        self.drag(self.centre(name))

    def drag(self, *points):
        """Presses at the first point and releases at the last."""
        self.move(*points[0])
        self.press()
        for point in points[1:]:
            self.move(*point)
        self.release()

    def expect_page(self):
        """Waits until the screen shows the twin's page, however far that has played by the time we look."""
        page = self.twin("get")["module"]
        looks = []
        with _preview() as scout:
            scout(f"open {page}")

            def shown():
                looks.append(self._change_to(_picture_of(scout), page, step=5))
                scout("step 12")
                return self._shows(*looks)

            self._wait(page, shown)
        self.twin("step 12")
        self._expected = _picture_of(self.twin)

    def expect_change(self, what, frames=36):
        """Waits until the screen shows what has changed in the twin since the last wait, `frames` from now."""
        self.twin(f"step {frames}")
        after = _picture_of(self.twin)
        change = self._change_to(after, what, step=2)
        self._wait(what, lambda: self._shows(change))
        self._expected = after

    def expect_colour(self, what, point, colour):
        """Waits until the point shows about that colour (#rrggbb)."""
        self._wait(what, lambda: self._shows([(point, bytes.fromhex(colour[1:]))]))

    def expect_flash(self, what, name, point, colour):
        """Clicks until the point is seen in that colour: what a click shows for a moment may pass between two looks."""
        self._wait(what, lambda: self._shows([(point, bytes.fromhex(colour[1:]))]) or self.click(name))

    def expect_still(self, what, seconds):
        """Watches the screen for that long, in which nothing may move."""
        self._let_frames_pass(6)  # a picture that has stopped growing is yet to be drawn sharp
        first, deadline = self.desktop.screen(), time.monotonic() + seconds
        while time.monotonic() < deadline:
            if first.differences(self.desktop.screen()):
                self._fail(f"{what}: the screen changed")
            time.sleep(_FRAME_SECONDS)

    def expect_speech(self, stem):
        """Waits until that utterance has come out of the mixer, later than the one expected before."""
        utterance = audio.decode(BUILD / "content/speech" / f"{stem}.ogg")
        self._wait(f"{stem} is said", lambda: self._recording.goes_on_to(utterance))

    def expect_window(self, what, is_right):
        """Waits until `is_right` accepts the window's Box, and the page fills as much of that as it can."""
        page = self._change_to(self._expected, what, step=5, before=_BLACK)

        def shown():
            self._window_box = self.desktop.box_of(self.window)
            return is_right(self._window_box) and self._shows(page)

        self._wait(what, shown)

    def expect_exit(self, point):
        """A click at the point ends the program with status 0."""
        self.desktop.run("xdotool", "mousemove", *self._on_screen(*point), "click", 1)
        if status := self._program.wait(_PATIENCE_SECONDS):
            self._fail(f"the program ended with status {status}")

    def shot(self, name):
        self.desktop.run("import", "-window", "root", _SHOTS / f"{name}.png")

    def _on_screen(self, x, y):
        left, top, width, height = self._window_box
        scale = min(width / WIDTH, height / HEIGHT)
        return (int(left + width / 2 + (round(x) + 0.5 - WIDTH / 2) * scale),
                int(top + height / 2 + (round(y) + 0.5 - HEIGHT / 2) * scale))

    def _change_to(self, after, what, step, before=None):
        """Some of the points that have changed, each with its new colour."""
        points = (before or self._expected).differences(after, step)
        if not points:
            self._fail(f"{what}: nothing changed, even in the preview")
        return [(point, after.at(*point)) for point in points[::len(points) // 1000 + 1]]

    def _shows(self, *changes):
        """Any of them, and most of its points: whatever keeps moving is at another frame in the preview."""
        screen = self.desktop.screen()
        return any(sum(alike(screen.at(*self._on_screen(*point)), colour) for point, colour in change)
                   > 0.8 * len(change) for change in changes)

    def _pointer(self, command, *xdotool):
        self.desktop.run("xdotool", *xdotool)
        self.twin(command)
        self.twin("step 2")
        self._let_frames_pass(2)

    def _let_frames_pass(self, frames):
        """The program answers pings between its turns, so this holds however long it is kept from running."""
        for frame in range(frames + 1):
            time.sleep(_FRAME_SECONDS if frame else 0)
            self.desktop.ping(self.window)
            self._wait("the program answers", self.desktop.ping_answered, pause=0.002)

    def _wait(self, what, condition, pause=_FRAME_SECONDS):
        deadline = time.monotonic() + _PATIENCE_SECONDS
        while not (result := condition()):
            if self._program.poll() is not None:
                self._fail(f"{what}: the program ended with status {self._program.returncode}")
            if time.monotonic() > deadline:
                self._fail(f"{what}: waited in vain")
            time.sleep(pause)
        return result

    def _fail(self, message):
        self.shot("failure")
        raise AssertionError(f"{message}; see failure.png and expected.png in {_SHOTS}")


@contextmanager
def installed():
    """The program, installed from the build folder that the command line names to a path with spaces."""
    with tempfile.TemporaryDirectory(prefix="pinyin course ") as prefix:
        Path(prefix).chmod(0o755)
        subprocess.run(["cmake", "--install", BUILD, "--prefix", prefix], check=True, stdout=subprocess.DEVNULL)
        yield Path(prefix) / "bin/pinyin-course"


@contextmanager
def running_course(size=(WIDTH, HEIGHT), program=None, settings=None, **identity):
    """The course at its cover on a screen of that size. `settings` go into its environment, `identity` to Popen."""
    _SHOTS.mkdir(parents=True, exist_ok=True)
    with ExitStack() as stack:
        program = program or stack.enter_context(installed())
        work = Path(stack.enter_context(tempfile.TemporaryDirectory()))
        screen = stack.enter_context(desktop(*size, work))
        recording = Recording(work / "mixed.raw")
        environment = {**screen.environment, "SDL_VIDEODRIVER": "x11", **recording.environment, **(settings or {})}
        process = stack.enter_context(subprocess.Popen([program], env=environment, cwd="/", **identity))
        stack.callback(process.kill)
        twin = stack.enter_context(_preview())
        twin("open face")
        course = Course(process, screen, recording, twin)
        course.expect_page()
        yield course
