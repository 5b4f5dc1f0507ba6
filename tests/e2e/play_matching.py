"""A wrong pair and a right pair, joined with real clicks."""

from .course import running_course

RED = "#ff0000"

with running_course() as course:
    course.open(13, "jy1")
    ends = [course.twin(f"get {name}") for name in ("mc1", "nc1")]
    middle = [(ends[0][axis] + ends[1][axis]) / 2 for axis in "xy"]

    course.click("mc2")
    course.expect_change("the first pick glows")
    course.click("nc3")
    course.expect_change("a wrong pair ends the glow")

    course.click("nc1")
    course.expect_change("the next pick glows")
    course.click("mc1")
    course.expect_change("a right pair ends the glow")
    course.expect_colour("a right pair is joined", middle, RED)
    course.shot("joined")
