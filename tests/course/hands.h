#pragma once
// A child's hands on the mouse: aimed at the page's controls more often than not, but never careful.
#include <random>
#include <string>

#include "tests/course/watched_course.h"

namespace course {

class Hands {
public:
    Hands(WatchedCourse& course, std::mt19937& random) : course_(course), random_(random) {}

    // Makes that many gestures on the page, going back to it by clicks whenever one leads away.
    void playOn(const std::string& page, int gestures);

private:
    void goTo(const std::string& page);
    void gesture();
    void click(rt::Point at);
    void drag(rt::Point from, rt::Point to);
    void scribble();
    void clickThroughLoads();

    rt::Point anywhere();
    rt::Point within(const rt::Rect& box);
    // Mostly on something that works the page; with `leaving`, on a button that leads off it.
    rt::Point aim(bool leaving = false);
    int below(size_t limit) { return int(random_() % limit); }
    bool oneIn(int chances) { return below(chances) == 0; }

    WatchedCourse& course_;
    std::mt19937& random_;
};

}  // namespace course
