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
from ...kit.palette import ORANGE, WHITE, lighten, translucent
from ...kit.phrases import caption, spelling
from ...kit.pieces import flatten, group, picture, shape, sound, speech
from ...kit.shape_pictures import mouth
from ...kit.shapes import circle
from ...kit.timeline import cue, during
from .motions import Pose, motion_of, rock

BOARD = Box(170, 124, 1110, 612)
INSIDE = BOARD.inset(22)
SPACE = 144  # of the grid, which is as high as the board allows
BASELINE = INSIDE.y + SPACE / 2

_MICROPHONE = group(
    shape(circle(0, 0, 72, translucent(ORANGE, 0.45)), circle(0, 0, 62, WHITE)), picture("microphone", 88)
).at(1194, 624)
# How the lips start a syllable, where that can be seen; the i of zhi, chi, shi and ri keeps the initial's shape.
_LIPS = {"b": "m", "p": "m", "m": "m", "f": "f", "zh": "zh", "ch": "zh", "sh": "zh", "r": "zh"}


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

    def put(self, piece, under=None):
        """As for `Beats`; the piece may lie `under` an actor that is there already."""
        actor = super().put(piece)
        if under:
            self._parts.insert(self._parts.index(under), self._parts.pop())
        return actor

    def perform(self, actor, poses, frames, reach=1):
        """Takes the actor through `motions` poses, their distances times `reach`, and back to rest."""
        rest, steps = actor.piece, (*poses, Pose())
        with self.together():
            for step, pose in enumerate(steps):
                x, y = rest.x + reach * pose.x, rest.y + reach * pose.y
                self.move(actor, x, y, (frames + step) // len(steps), rotation=pose.rotation, scale=pose.scale)

    def sway(self, actor, frames):
        self.perform(actor, rock(3), frames)

    def name_picture(self, word, actor):
        """The guide says the word while its picture moves."""
        with self.together():
            self.tell(word)
            self.perform(actor, motion_of(word), speech_frames(word) + 4)

    def your_turn(self, frames, stretch=1):
        """A gap of at least that length, in which a microphone is held out to the child."""
        microphone = self.enter(_MICROPHONE, "pop", 5)
        self.wait(frames - 8, stretch)
        self.leave(microphone, how="pop", frames=3)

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
        tool = pencil(ORANGE, 160).but(rotation=24)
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

    def mouth_says(self, face, said, frames=None):
        """The girl `face`, placed by `girl`, shapes a letter's name, by default for as long as it is said."""
        frames, lips = frames or speech_frames(said), _LIPS.get(said.initial)

        def shaped(sound):
            return mouth(sound, face.piece.width).at(face.piece.x, face.piece.y)

        def shapes(first):
            last = first + frames - 1
            if lips is None or said.is_whole:
                return during(first, last, shaped(lips or said.final))
            return [during(first, first + 2, shaped(lips)), during(first + 3, last, shaped(said.final))]

        self.insert(shapes, frames)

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
