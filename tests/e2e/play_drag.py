"""A piece dragged to a wrong target and then to its own, with real pointer events."""

from .course import running_course

CROSS, STAR = "#f4796b", "#ffdc50"

with running_course() as course:

    def origin(name):
        found = course.twin(f"get {name}")
        return found["x"], found["y"]

    def drop(target, clip, colour, verdict):
        x, y = origin(target)
        course.drag(course.centre("a1"), (x, y - 150), (x + 30, y - 20))
        corner = origin(clip)
        course.expect_flash(verdict, "a1", (corner[0], corner[1] - 34), colour)
        course.expect_change(f"the piece snaps onto {target}")
        assert origin("a1") == (x, y)

    course.open(15, "jy1")
    drop("b2", "cuomc", CROSS, "the wrong target is answered with the cross")
    drop("b1", "duimc", STAR, "the right target is answered with the star")
    course.shot("placed")
