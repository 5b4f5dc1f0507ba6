// pinyin-monkey SEED ROUNDS GESTURES: in each round, a child's hands make that many gestures on every page of the
// course, in a shuffled order. Meant for the sanitize preset; the same arguments give the same run.
#include <algorithm>
#include <iostream>

#include "runtime/render/fonts.h"
#include "tests/course/hands.h"
#include "tests/course/pages.h"

namespace {

// Small, since drawing is most of the cost, and never of the stage's shape or a whole share of its size.
constexpr int kLeastWidth = 400, kLeastHeight = 240, kSizeSpread = 160;

bool playRound(std::mt19937& random, int gestures) {
    std::set<std::string> pages = course::allPages();
    pages.erase("face");
    std::vector<std::string> tour(pages.begin(), pages.end());
    std::ranges::shuffle(tour, random);

    const int width = kLeastWidth + int(random() % kSizeSpread), height = kLeastHeight + int(random() % kSizeSpread);
    course::WatchedCourse watched(width, height);
    course::Hands hands(watched, random);
    try {
        hands.playOn("face", 1);
        for (const std::string& page : tour) hands.playOn(page, gestures);
    } catch (const std::exception& error) {
        std::cerr << watched.player().onScreen() << ", after " << watched.pointerEvents()
                  << " pointer events: " << error.what() << '\n';
        return false;
    }
    const auto sounds = watched.player().takeSounds();
    std::cout << tour.size() + 1 << " pages, " << watched.pointerEvents() << " pointer events, "
              << watched.player().source().requested().size() << " loads, " << std::ranges::count(sounds, "dui")
              << " right and " << std::ranges::count(sounds, "cuo") << " wrong answers" << std::endl;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: pinyin-monkey SEED ROUNDS GESTURES\n";
        return 2;
    }
    render::loadFonts(PINYIN_CONTENT_DIR "/fonts");
    std::mt19937 random(std::stoul(argv[1]));
    for (int rounds = std::stoi(argv[2]); rounds > 0; --rounds)
        if (!playRound(random, std::stoi(argv[3]))) return 1;
    return 0;
}
