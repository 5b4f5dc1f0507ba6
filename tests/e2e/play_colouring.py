"""A balloon coloured wrongly and then rightly with real clicks, the brush following the pointer."""

from .course import running_course

WHITE, RED, YELLOW = "#ffffff", "#ff6b5e", "#ffdb3d"

with running_course() as course:
    course.open(1, "jy2")
    balloon = course.twin("get a1")
    # Clear of the letter, and of the brush, which leans to the right.
    skin = balloon["x"] - 52, balloon["y"] + 10

    course.click("a1")
    course.expect_change("the brush comes to the pointer", frames=120)
    course.expect_colour("without a colour a click colours nothing", skin, WHITE)

    course.click("color2")
    course.click("a1")
    course.expect_colour("a wrong colour stays", skin, YELLOW)

    course.click("color1")
    course.click("a1")
    course.expect_colour("the right colour replaces it", skin, RED)
    course.shot("coloured")
