"""What all animations share: the board they play on, the guide, and the page around them.

Everything moves on the root timeline and no tune starts before the last frame, so that a pause really stops a film.
"""

from contextlib import contextmanager

from ...kit.beats import Beats, speech_frames
from ...kit.cards import as_button, panel
from ...kit.figures import GUIDE_SPOT, guide, pencil
from ...kit.frame import button_bar, page, title
from ...kit.layout import Box
from ...kit.letters import Writing, grid
from ...kit.palette import lighten
from ...kit.phrases import caption, spelling
from ...kit.pieces import flatten, group, sound, speech
from ...kit.shape_pictures import mouth
from ...kit.timeline import cue

BOARD = Box(170, 124, 1110, 612)
INSIDE = BOARD.inset(22)
SPACE = 144  # of the grid, which is as high as the board allows
BASELINE = INSIDE.y + SPACE / 2


class Film(Beats):
    """Beats with the guide, who comes on with `greeting` or `carry_on`."""

    @contextmanager
    def greeting(self, task, x, scale=2.3, frames=None):
        """The guide stands large on the board and says the task, then steps down to her corner.

        What is called inside happens meanwhile. With `frames` she steps down that soon, and the beats go on while she
        speaks. The greeting begins on frame 2, as some replays do.
        """
        self.guide = self.put(guide().at(x, INSIDE.y + 82 * scale).scaled(scale))
        self.wait(1, stretch=0)
        nodding = (frames or speech_frames(task)) - 12
        swings = nodding // 6
        with self.together():
            self.chime(speech(task.stem))
            for swing in range(swings):
                self.change(self.guide, (nodding + swing) // swings, rotation=-1 if swing % 2 else 3)
            self.move(self.guide, *GUIDE_SPOT, 12, scale=1, rotation=0)
            yield

    def carry_on(self):
        """For a film that continues another: the guide is in her corner already, and frame 1 waits."""
        self.guide = self.put(guide())
        self.wait(1, stretch=0)

    def sway(self, actor, times):
        with self.together():
            for angle in (-3, 3) * times + (0,):
                self.change(actor, 8, rotation=angle)

    def tell(self, said):
        self.say(said, by=self.guide)

    def hold(self, actor, frames):
        """Inside `together`, puts off the actor's next move."""
        self.change(actor, frames)

    def cut(self, *actors):
        """Takes actors off under what has just replaced them."""
        self.leave(*actors, frames=1)

    def turn_up(self, piece, frames=6):
        """Brings a card in as if it were turned face up."""
        with self.together():
            actor = self.put(piece)
            actor.piece = piece.but(scaleX=0.02)
            self.change(actor, frames, "out", scaleX=1)
        actor.piece = piece
        return actor

    def write(self, writing, frames):
        """A pencil writes, stroke by stroke. Ends with `writing` gone: put the finished letter in its place."""
        tool = pencil(spelling(writing.text).runs[0][1], 130).but(rotation=24)
        tip_down, tip_up = writing.strokes[0].point(0), writing.strokes[-1].point(1)

        def strokes(first):
            start, end, last = first + 5, first + frames - 5, first + frames - 1
            coming, going = Beats(), Beats()
            coming.move(coming.put(tool.at(tip_down).moved(60, -20).but(alpha=0)), *tip_down, 4, alpha=1)
            going.leave(going.put(tool.at(tip_up)), frames=3)
            return [
                writing.written(start, end, until=last),
                coming.fitted(first, start - 1),
                writing.pen(tool, start, end, until=end),
                going.fitted(end + 1, last),
            ]

        self.insert(strokes, frames)

    def mouth_says(self, face, vowel, frames):
        """The girl `face`, placed by `girl`, shapes a vowel for that long."""
        with self.together():
            shaped = self.enter(mouth(vowel, face.piece.width).at(face.piece.x, face.piece.y), "fade", 2)
            self.hold(shaped, frames - 5)
            self.leave(shaped, frames=3)

    def read_out(self, actors, by):
        """Says what each actor is called, in turn, as it swells."""
        for actor in flatten(actors):
            with self.together():
                self.say(actor.piece)
                self.pop(actor, min(16, speech_frames(actor.piece)), by)
            self.wait(1, stretch=0.15)


def on_grid(pinyin, x):
    return Writing(pinyin, x, BASELINE, SPACE)


def grid_across(box):
    return grid(box.left, BASELINE, box.width, SPACE)


def under_letter(said, box):
    """A caption in the bottom space of the grid, which vowels leave free."""
    return caption(said, 50, fit=box.width - 10).at(box.x, BASELINE + SPACE / 2)


def girl(size):
    return mouth(None, size)


def lettering(pinyin, width, space):
    """Pinyin on its stretch of grid, centred."""
    face = group(grid(-width / 2, space / 2, width, space), Writing(pinyin, 0, space / 2, space).model())
    return face.sized(width, 3 * space).saying(spelling(pinyin))


def ruled(pinyin, width, space=SPACE):
    """The same, to be pressed and heard."""
    return as_button(lettering(pinyin, width, space), halo=False)


def closing_tune(lesson, frame):
    return cue(frame, sound(f"tune{lesson.unit.number % 4 + 1}"))


def film_page(lesson, name, family, row, task, buttons, *content):
    """A module that runs `row`, with `buttons` as {instance name: button}; the content has to say the task."""
    unit = lesson.unit
    board = panel(BOARD.width, BOARD.height, edge=lighten(unit.colour, 0.4), fill=lighten(unit.tint, 0.6))
    return page(
        lesson,
        name,
        family,
        None,
        title(task, silent=True),
        group(board).at(BOARD.centre).named("zmbg_mc"),
        content,
        button_bar(button.named(instance) for instance, button in buttons.items()),
        variant=row.lesson * 10,
        frames=row.stopFrame,
    )
