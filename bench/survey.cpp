/*
 * Tries out the pages of the content in a headless player to find the ones worth measuring, and
 * draws stages into an image in place of a window. The finders share one search, best(), and
 * differ only in how they score a page. Each page gets a fresh player, so what one trial clicks or
 * drags does not reach the next. Screen keeps a clock of its own that moves only in nextFrame(),
 * so the time given to the renderer follows the frames drawn and not the speed of the machine.
 */
#include "bench/survey.h"

#include <algorithm>
#include <cstring>
#include <mutex>

#include "runtime/render/fonts.h"

namespace bench {
namespace {

// The page to which `rate` gives the highest score above 0, with what it found there.
template <class Rate>
std::optional<Spot> best(Rate&& rate) {
    std::optional<Spot> found;
    double highest = 0;
    for (const std::string& path : modulePaths()) {
        course::CoursePlayer player(BENCH_CONTENT, path);
        rt::Point at;
        // A strict comparison: of equal pages the first in modulePaths() wins, and a page scored 0
        // is never chosen.
        if (const double score = rate(player, at); score > highest) {
            highest = score;
            found = Spot{path, at};
        }
    }
    return found;
}

render::Renderer rendererWithFonts() {
    static std::once_flag once;
    // Screens are made many times in a process, but the fonts are loaded once, and before the
    // renderer returned below exists.
    std::call_once(once, render::loadFonts, BENCH_CONTENT "/fonts");
    return {};
}

rt::Point middleOf(const rt::Rect& box) {
    return rt::lerp({box.left, box.top}, {box.right, box.bottom}, 0.5);
}

}  // namespace

const std::vector<std::string>& modulePaths() {
    namespace fs = std::filesystem;
    static const std::vector<std::string> paths = [] {
        std::vector<std::string> found;
        for (const auto& entry : fs::recursive_directory_iterator(BENCH_CONTENT "/Menu"))
            if (entry.path().extension() == ".json")
                found.push_back(entry.path().lexically_relative(BENCH_CONTENT).replace_extension());
        // Compares runs of digits as numbers, so a page 2 comes before a page 10.
        std::ranges::sort(found, [](const auto& a, const auto& b) { return strverscmp(a.c_str(), b.c_str()) < 0; });
        // These two lie outside the folder walked above and are put in front after the sort, so
        // they stay first.
        found.insert(found.begin(), {"face", "menu"});
        return found;
    }();
    return paths;
}

std::optional<Spot> largestBoard() {
    return best([](course::CoursePlayer& player, rt::Point& at) {
        // Both names are checked before get() is used, and a page that lacks either scores 0.
        if (!player.root().findChild("huabu_mask") || !player.root().findChild("clear_btn")) return 0.0;
        const rt::Rect box = player.get("huabu_mask").boundsIn(nullptr);
        at = middleOf(box);
        return box.width() * box.height();
    });
}

std::optional<Spot> pieceAmongMost() {
    return best([](course::CoursePlayer& player, rt::Point& at) {
        // Held in a vector of its own, so a press that changes the root's children cannot upset
        // the loop.
        const std::vector<rt::ObjectPtr> children = player.root().children();
        double pieces = 0;
        for (const rt::ObjectPtr& child : children) {
            if (!child->listeners().has(rt::EventType::Press)) continue;
            const rt::Point middle = middleOf(child->boundsIn(nullptr));
            player.moveTo(middle);
            player.press();
            // The count goes up only when the press really started a drag, and `at` keeps the
            // middle of the first such piece.
            if (player.stage().pointer().dragged() && ++pieces == 1) at = middle;
            player.release();
        }
        return pieces;
    });
}

std::optional<std::string> longestAnimation() {
    const auto spot = best([](course::CoursePlayer& player, rt::Point&) {
        int frames = 1;
        // Ends when the timeline stops or jumps, so the score is one more than the last frame
        // reached. A page that rests on frame 1 leaves with 2 and scores 0; one that plays to 24
        // and loops scores 25.
        for (; player.root().currentFrame() == frames; ++frames) player.step();
        return frames > 2 ? double(frames) : 0.0;
    });
    return spot ? std::optional(spot->module) : std::nullopt;
}

Screen::Screen(int height)
    : renderer_(rendererWithFonts()), surface_(render::makeImage(CAIRO_FORMAT_RGB24, height * 16 / 9, height)) {}

void Screen::update(const rt::Stage& stage) {
    renderer_.update(stage, surface_.get(), now_);
}

void Screen::nextFrame(const rt::Stage& stage) {
    now_ += std::chrono::milliseconds(1000 / rt::kFramesPerSecond);
    update(stage);
}

}  // namespace bench
