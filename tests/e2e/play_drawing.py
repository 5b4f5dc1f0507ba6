"""Drawing with real pointer events: ink shows only on the board, a still click leaves none, and undo takes it back."""

from .course import running_course

RED, PAPER, WALL = "#ff0000", "#ffffff", "#ffe8df"

with running_course() as course:
    course.open(13, "shu2")
    left, _, right, bottom = course.twin("get huabu_mask")["box"]
    y = bottom - 60
    inside, outside, still = (right - 100, y), (right + 40, y), (left + 100, y)

    course.drag((right - 200, y), (right + 100, y))
    course.expect_colour("the stroke shows on the board", inside, RED)
    course.expect_colour("the stroke does not show beside the board", outside, WALL)

    # The screen has caught up with the click once it shows the stroke after it.
    later = (left + 300, y)
    course.drag(still)
    course.drag((left + 250, y), (left + 350, y))
    course.expect_colour("a second stroke shows", later, RED)
    course.expect_colour("a still click leaves no ink", still, PAPER)
    course.shot("drawn")

    course.click("clear_btn")
    course.expect_colour("undo takes the newest stroke", later, PAPER)
    course.click("clear_btn")
    course.expect_colour("the still click uses up an undo", inside, RED)
    course.click("clear_btn")
    course.expect_colour("the next undo takes the first stroke", inside, PAPER)
