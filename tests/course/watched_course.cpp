/*
 * Passes pointer moves, frames and loads on to the player and, after each of them, checks that the
 * host is in a state it may rest in. Frames also advance a clock of its own and redraw the screen
 * image, which lives on from one draw to the next. The picture check compares that image with one
 * drawn from nothing.
 */
#include "tests/course/watched_course.h"

#include <algorithm>
#include <cstdlib>

#include "runtime/render/canvas.h"

namespace course {
namespace {

constexpr auto kFrameTime = std::chrono::nanoseconds(std::chrono::seconds(1)) / rt::kFramesPerSecond;

// Edges are smoothed a little differently in a stamp than from paths; a stale region differs by far more.
bool alike(uint32_t a, uint32_t b) {
    // Compares the three colour bytes and leaves out the top one, which an RGB24 image does not
    // use. A difference of 63 in a channel still passes, 64 does not.
    return std::ranges::all_of(std::array{0, 8, 16},
                               [&](int shift) { return std::abs(int(a >> shift & 255) - int(b >> shift & 255)) < 64; });
}

}  // namespace

WatchedCourse::WatchedCourse(int width, int height) : screen_(render::makeImage(CAIRO_FORMAT_RGB24, width, height)) {
    player_.holdLoads(true);
}

void WatchedCourse::moveTo(rt::Point to) {
    ++pointerEvents_;
    player_.moveTo(to);
    checkHost();
}

void WatchedCourse::press() {
    ++pointerEvents_;
    player_.press();
    checkHost();
}

void WatchedCourse::release() {
    ++pointerEvents_;
    player_.release();
    checkHost();
}

void WatchedCourse::wait(int frames) {
    player_.step(frames);
    now_ += frames * kFrameTime;
    checkHost();
    draw();
}

bool WatchedCourse::loading() {
    return player_.source().pending() > 0 || player_.stage().hasNotices();
}

void WatchedCourse::placeLoads() {
    player_.placeLoads();
    checkHost();
}

void WatchedCourse::completeLoads() {
    player_.completeLoads();
    checkHost();
}

void WatchedCourse::finishLoads() {
    player_.settle();
    if (loading()) throw std::runtime_error("the loads never end");
    checkHost();
}

void WatchedCourse::draw() {
    // The exchange stores the new redraw count and returns the old one, so a redraw is noticed
    // once. It stands first because it must run on every call, while settling() is asked only when
    // no redraw came.
    if (std::exchange(redrawsSeen_, player_.redraws()) != player_.redraws() || renderer_.settling())
        renderer_.update(player_.stage(), screen_.get(), now_);
}

void WatchedCourse::checkHost() {
    // During a load the host may show the indicator, or two modules at once, so the rules below
    // hold only between loads.
    if (loading()) return;
    const ModuleHost& host = player_.host();
    const int shown = !host.ld->free() + !host.ld1->free() + !host.ld2->free();
    if (shown != 1) throw std::runtime_error(std::to_string(shown) + " modules are on screen with no load under way");
    if (host.root().child("loaderMc").visible())
        throw std::runtime_error("the indicator shows with no load under way; last asked for " +
                                 player_.lastRequested());
}

void WatchedCourse::checkPicture() {
    wait(1);
    // The clock moves on a second without a frame, so a renderer that is still settling gets a
    // later time to draw with, while the stage stays as it was.
    now_ += std::chrono::seconds(1);
    draw();
    const render::Canvas drawn(screen_.get());
    const auto anew = render::makeImage(CAIRO_FORMAT_RGB24, drawn.box().width(), drawn.box().height());
    // A new renderer has nothing kept from earlier draws, so its picture cannot share a stale
    // region with the one on screen.
    render::Renderer().render(player_.stage(), anew.get());
    const render::Canvas expected(anew.get());
    for (int y = 0; y < drawn.box().height(); ++y) {
        for (int x = 0; x < drawn.box().width(); ++x) {
            if (alike(*drawn.pixel(x, y), *expected.pixel(x, y))) continue;
            cairo_surface_write_to_png(screen_.get(), "monkey-drawn.png");
            cairo_surface_write_to_png(anew.get(), "monkey-expected.png");
            throw std::runtime_error("monkey-drawn.png differs from monkey-expected.png at " + std::to_string(x) +
                                     ", " + std::to_string(y));
        }
    }
}

}  // namespace course
