"""Answers a look-and-choose question wrong and right in the real program."""

from .course import running_course

# On the disc of the cross, and on the star's brow.
FEEDBACK = (1205, 612)

with running_course() as course:
    course.open(15, "si")
    course.expect_change("the cards arrive", frames=72)
    course.click("_xia")
    course.expect_change("the first question", frames=120)
    course.expect_flash("a wrong answer brings the cross", "a1", FEEDBACK, "#f4796b")
    course.expect_flash("the right answer brings the star", "a2", FEEDBACK, "#ffdd4a")
    course.click("_next_btn")
    course.expect_change("the second question", frames=120)
