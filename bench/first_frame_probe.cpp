// Starts a program and watches one pixel of the X screen: prints the time to
// the first frame (the pixel leaves black), to the expected colour, and the
// program's resident memory once it shows.
//   first_frame_probe X Y RRGGBB PROGRAM
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

namespace {

unsigned long pixelAt(Display* d, int x, int y) {
    XImage* img = XGetImage(d, DefaultRootWindow(d), x, y, 1, 1, AllPlanes, ZPixmap);
    if (!img) return 0;
    const unsigned long p = XGetPixel(img, 0, 0) & 0xFFFFFF;
    XDestroyImage(img);
    return p;
}

long residentKb(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// Within a few steps of the colour on each channel (gradients, smoothing).
bool like(unsigned long a, unsigned long b) {
    for (int s = 0; s < 24; s += 8) {
        const long d = long((a >> s) & 0xFF) - long((b >> s) & 0xFF);
        if (d < -8 || d > 8) return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s X Y RRGGBB PROGRAM\n", argv[0]);
        return 2;
    }
    const int x = std::atoi(argv[1]), y = std::atoi(argv[2]);
    const unsigned long want = std::strtoul(argv[3], nullptr, 16);
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    using clock = std::chrono::steady_clock;
    const auto t0 = clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        freopen("/dev/null", "w", stderr);
        execl(argv[4], argv[4], nullptr);
        _exit(127);
    }
    double first = -1, shown = -1;
    while (shown < 0) {
        const double ms = std::chrono::duration<double, std::milli>(clock::now() - t0).count();
        if (ms > 10000) break;
        const unsigned long p = pixelAt(d, x, y);
        if (first < 0 && p != 0) first = ms;
        if (like(p, want)) shown = ms;
        if (waitpid(pid, nullptr, WNOHANG) == pid) break;
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const long rss = residentKb(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    XCloseDisplay(d);
    std::printf("first_frame_ms %.1f shown_ms %.1f rss_kb %ld\n", first, shown, rss);
    return shown < 0 ? 1 : 0;
}
