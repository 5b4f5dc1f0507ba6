"""Full screen, a normal window, a resized one and the way out, on screens of several shapes."""

from .course import installed, running_course

NORMAL, FULL, EXIT = (1128, 36), (1184, 36), (1240, 36)
BORDER = "#101418"

with installed() as program:
    for screen, normal in (((1024, 768), (921, 518)), ((1366, 768), (1228, 691)), ((1920, 1080), (1280, 720))):
        with running_course(screen, program) as course:
            course.expect_window("it starts full screen", lambda box: box == course.desktop.box)
            course.go("_menu")
            course.shot(f"{screen[0]}-full")

            course.drag(NORMAL)
            course.expect_window("a normal window", lambda box: box[2:] == normal and box.left > 0 and box.top > 0)
            course.desktop.run("xdotool", "windowsize", course.window, 640, 480)
            course.expect_window("a resized window", lambda box: box[2:] == (640, 480))
            course.expect_colour("a bar lies above the stage", (640, -60), BORDER)
            course.go("a13")
            course.shot(f"{screen[0]}-resized")

            course.drag(FULL)
            course.expect_window("full screen again", lambda box: box == course.desktop.box)
            course.expect_exit(EXIT)
