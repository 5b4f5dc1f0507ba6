"""An animation is paused, played on to its end and replayed, with real clicks."""

from .course import running_course

# The card beside the letters lies face down, in the lesson's colour, until the last frame's cards take its place.
ON_THE_CARD, FACE_DOWN = (1050, 560), "#f5cfe0"

with running_course() as course:
    course.open(38, "pin")
    course.click("_pause")
    course.expect_still("a paused film stands for longer than it ever rests", seconds=3)

    course.click("_play")
    course.expect_change("it plays on to its last frame", frames=352)
    course.shot("ended")

    course.click("_repeat")
    course.expect_colour("the replay lays the card face down again", ON_THE_CARD, FACE_DOWN)
    course.shot("replayed")
