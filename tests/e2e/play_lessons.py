"""A menu lesson's five activities and a review lesson's chain of games, with the voice as it leaves the mixer."""

from .course import BUILD, running_course


def expect_task(course):
    """The page says its task as it opens, and nothing after it."""
    course.twin("step 48")
    course.expect_speech([name for name in course.twin.sounds() if (BUILD / f"content/speech/{name}.ogg").exists()][-1])


def go(course, button, module):
    course.go(button)
    assert course.module() == module, f"{button} opens {course.module()}"
    course.shot(module)


with running_course() as course:
    expect_task(course)
    go(course, "_menu", "menu")
    course.expect_speech("xuan3_yi2_ke4_-_kai1_shi3_xue2_ba5")

    go(course, "a13", "caidan")
    for button, module in (("a1", "kuai"), ("a2", "si"), ("a3", "jy1"), ("a4", "shu"), ("a5", "pin")):
        go(course, button, module)
        if module in ("jy1", "shu"):
            expect_task(course)
        go(course, "_back", "caidan")
    go(course, "_back", "menu")

    go(course, "a17", "jy1")
    for game in range(2, 6):
        go(course, f"g{game}", f"jy{game}")
        expect_task(course)
    go(course, "_back", "menu")
    course.expect_exit(course.centre("_exit"))
