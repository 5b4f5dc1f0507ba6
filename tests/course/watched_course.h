#pragma once
// The headless course, drawn as the program draws it, and checked after everything that is done to it. A check that
// fails throws std::runtime_error.
#include <cstdint>

#include "app/testing/course_player.h"
#include "runtime/render/renderer.h"

namespace course {

class WatchedCourse {
public:
    // The window's size, in pixels.
    WatchedCourse(int width, int height);

    CoursePlayer& player() { return player_; }
    int64_t pointerEvents() const { return pointerEvents_; }

    void moveTo(rt::Point to);
    void press();
    void release();
    void wait(int frames);

    // Loads get no further by themselves: only by these.
    bool loading();
    void placeLoads();
    void completeLoads();
    void finishLoads();

    // What was drawn by regions must equal the stage drawn anew.
    void checkPicture();

private:
    void draw();
    void checkHost();

    CoursePlayer player_{PINYIN_CONTENT_DIR};
    render::Renderer renderer_;
    render::SurfacePtr screen_;
    render::Clock::time_point now_;
    int redrawsSeen_ = 0;
    int64_t pointerEvents_ = 0;
};

}  // namespace course
