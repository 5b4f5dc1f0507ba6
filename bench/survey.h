#pragma once
// What the content holds, found by looking, so that new pages are measured without a word here.
#include <optional>
#include <string>
#include <vector>

#include "app/testing/course_player.h"
#include "runtime/render/renderer.h"

namespace bench {

// Every page, lesson by lesson.
const std::vector<std::string>& modulePaths();

// A place on a page where the pointer can be put to work.
struct Spot {
    std::string module;
    rt::Point at;
};
// The middle of the largest drawing board that has an undo button.
std::optional<Spot> largestBoard();
// A piece on the page that has most of them to drag.
std::optional<Spot> pieceAmongMost();
// The page whose timeline plays longest by itself.
std::optional<std::string> longestAnimation();

// Stands in for the window.
class Screen {
public:
    explicit Screen(int height = 1080);
    void update(const rt::Stage& stage);
    // Lets a frame's time pass first.
    void nextFrame(const rt::Stage& stage);
    render::Canvas pixels() const { return render::Canvas(surface_.get()); }

private:
    render::Renderer renderer_;
    render::SurfacePtr surface_;
    render::Clock::time_point now_;
};

}  // namespace bench
