/*
 * Works a program from outside through the X server and the kernel. `Desktop` moves the pointer,
 * sends button events and compares single pixels of the screen; `Program` owns a child process
 * from its start to its end and reads what it costs. The two share no state, so a `Desktop` sees
 * whatever is on the display.
 */
#include "bench/desktop.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "bench/samples.h"

namespace bench {

bool alike(uint32_t rgb, uint32_t other) {
    // Each channel may differ by up to 4: 0x10 matches 0x14 but not 0x15.
    const auto close = [&](int shift) { return std::abs(int(rgb >> shift & 0xFF) - int(other >> shift & 0xFF)) <= 4; };
    return close(0) && close(8) && close(16);
}

Desktop::Desktop() : display_(XOpenDisplay(nullptr)) {
    if (!display_) throw std::runtime_error("no X display");
}

Desktop::~Desktop() {
    XCloseDisplay(display_);
}

void Desktop::movePointer(int x, int y) {
    XWarpPointer(display_, None, DefaultRootWindow(display_), 0, 0, 0, 0, x, y);
    // Xlib buffers requests, so without the flush the move could wait for a later call.
    XFlush(display_);
}

void Desktop::press() {
    sendButton(ButtonPress, ButtonPressMask);
}

void Desktop::release() {
    sendButton(ButtonRelease, ButtonReleaseMask);
}

void Desktop::sendButton(int type, long mask) {
    XEvent event{};
    XButtonEvent& e = event.xbutton;
    // Down through the window manager's frames to the window under the pointer.
    for (e.subwindow = DefaultRootWindow(display_); e.subwindow != None;) {
        e.window = e.subwindow;
        // Puts the child under the pointer in `subwindow`, or None at the innermost window, which
        // ends the loop with `window` and the coordinates set for that one.
        XQueryPointer(display_, e.window, &e.root, &e.subwindow, &e.x_root, &e.y_root, &e.x, &e.y, &e.state);
    }
    e.type = type;
    e.button = Button1;
    e.same_screen = True;
    XSendEvent(display_, e.window, True, mask, &event);
    XFlush(display_);
}

bool Desktop::shows(const Pixel& pixel) const {
    XImage* image = XGetImage(display_, DefaultRootWindow(display_), pixel.x, pixel.y, 1, 1, AllPlanes, ZPixmap);
    const bool same = alike(uint32_t(XGetPixel(image, 0, 0)), pixel.rgb);
    XDestroyImage(image);
    return same;
}

bool Desktop::await(const Pixel& pixel) const {
    // The monotonic clock keeps the two-second limit independent of changes to the system time.
    for (const double end = millisecondsOn(CLOCK_MONOTONIC) + 2000; millisecondsOn(CLOCK_MONOTONIC) < end;) {
        if (shows(pixel)) return true;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return false;
}

Program::Program(const char* file) {
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    // The argument list wants writable characters, hence the copy.
    std::string name = file;
    char* arguments[] = {name.data(), nullptr};
    // The error comes back as the result; it is kept so that the file actions are destroyed before
    // the throw.
    const int error = posix_spawn(&pid_, file, &quiet, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (error != 0) throw std::runtime_error("cannot start " + name);
}

Program::~Program() {
    kill(pid_, SIGTERM);
    // Reaps the child, so no zombie is left and the process has ended when the destructor returns.
    waitpid(pid_, nullptr, 0);
}

double Program::processorMilliseconds() const {
    clockid_t clock{};
    // This clock counts processor time, not time passed.
    clock_getcpuclockid(pid_, &clock);
    return millisecondsOn(clock);
}

double Program::mebibytes(const std::string& field) const {
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    // The kernel gives these sizes in kB, so 2048 becomes 2; a field that is not there gives 0.
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field + ":")) return std::stod(line.substr(field.size() + 1)) / 1024;
    return 0;
}

}  // namespace bench
