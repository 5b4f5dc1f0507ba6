/*
 * Plays the course with random mouse gestures, all drawn from the caller's generator. playOn
 * returns to the wanted page through goTo before each gesture, because the one before may have led
 * away. goTo picks one button at a time with buttonTowards and lets the loads finish between
 * clicks. gesture aims mostly at what is on screen, then hands over to clickThroughLoads, which
 * keeps the mouse busy until nothing is loading.
 */
#include "tests/course/hands.h"

#include <map>

#include "tests/course/pages.h"

namespace course {
namespace {

// The button on the page `from` that leads towards `goal`.
std::string buttonTowards(const std::string& goal, const std::string& from) {
    static const std::map<std::string, std::string> activities = {{"kuai", "a1"}, {"si", "a2"},   {"shu", "a4"},
                                                                  {"shu1", "a4"}, {"shu2", "a4"}, {"pin", "a5"}};
    const std::string here = moduleOf(from), there = moduleOf(goal);
    if (here == "face") return "_menu";
    if (here == "menu") return rt::numberedName("a", lessonOf(goal));
    if (lessonOf(from) != lessonOf(goal)) return "_back";
    if (here == "caidan") return there.starts_with("jy") ? "a3" : activities.at(there);
    // Moves one page at a time: from jy1 to jy3 it presses g2 and then g3.
    if (here.starts_with("jy") && there.starts_with("jy"))
        return rt::numberedName("g", rt::instanceNumber(here) + (here < there ? 1 : -1));
    if (here.starts_with("shu") && there.starts_with("shu"))
        return there == "shu" ? "_prev" : rt::numberedName("a", rt::instanceNumber(there));
    return "_back";
}

bool leadsOff(const std::string& name, const std::string& module) {
    // On these pages the numbered `a` buttons choose a page; on the others only the numbered `g`
    // buttons do, and an `a` name counts as part of the page's own play.
    const bool chooses = module == "menu" || module == "caidan" || module.starts_with("shu");
    return name == "_menu" || name == "_back" || name == "_prev" ||
           (name.size() > 1 && name[0] == (chooses ? 'a' : 'g') && std::isdigit(name[1]));
}

}  // namespace

void Hands::playOn(const std::string& page, int gestures) {
    for (int i = 0; i < gestures; ++i) {
        goTo(page);
        gesture();
    }
    course_.checkPicture();
}

void Hands::goTo(const std::string& page) {
    constexpr int kPatience = 200;
    CoursePlayer& player = course_.player();
    course_.finishLoads();
    for (int tries = 0; player.onScreen() != page; ++tries) {
        const std::string name = buttonTowards(page, player.onScreen());
        if (tries == kPatience) throw std::runtime_error("stuck: " + name + " does not lead on");
        rt::DisplayObject& button = player.get(name);
        // With no point of the button in reach, the drag starts inside its box to pull away
        // whatever covers it. The button itself is clicked on a later try.
        if (const auto point = player.findPointOn(button))
            click(*point);
        else  // under a piece that was left there
            drag(within(button.boundsIn(nullptr)), anywhere());
        course_.finishLoads();
    }
}

void Hands::gesture() {
    const int kind = below(100);
    if (kind < 40) {
        click(aim());
    } else if (kind < 48) {
        const rt::Point at = aim();
        click(at);
        click(at);
    } else if (kind < 68) {
        // Drawn before the call, since C++ leaves open which argument is evaluated first.
        const rt::Point from = aim();
        drag(from, aim());
    } else if (kind < 78) {
        scribble();
    } else if (kind < 88) {
        // Half a click: the other half was lost to another window, or comes with the next gesture.
        course_.moveTo(aim());
        // A press may stay held into the next gesture, and a release may come without a press.
        oneIn(2) ? course_.press() : course_.release();
    } else if (kind < 98) {
        course_.wait(below(10 * rt::kFramesPerSecond));
    } else {
        click(aim(/*leaving=*/true));
    }
    course_.wait(1 + below(4));
    clickThroughLoads();
}

void Hands::click(rt::Point at) {
    course_.moveTo(at);
    if (oneIn(2)) course_.player().step();  // for a pen cursor to follow
    course_.press();
    course_.release();
}

void Hands::drag(rt::Point from, rt::Point to) {
    course_.moveTo(from);
    course_.press();
    course_.moveTo(rt::lerp(from, to, 0.5));
    if (oneIn(4)) course_.wait(1);
    course_.moveTo(to);
    course_.release();
}

void Hands::scribble() {
    rt::Point at = aim();
    course_.moveTo(at);
    course_.press();
    for (int moves = below(16); moves > 0; --moves) {
        // The box around a single point reaches 90 each way, so the pen wanders in short moves and
        // may leave the stage.
        at = within(rt::Rect{at.x, at.y, at.x, at.y}.inflated(90));
        course_.moveTo(at);
        if (oneIn(8)) course_.wait(1);
    }
    course_.release();
}

void Hands::clickThroughLoads() {
    // Clicks made here can start further loads, so the loop asks again after each action instead
    // of finishing once.
    while (course_.loading()) {
        switch (below(8)) {
            case 0: click(aim(/*leaving=*/true)); break;
            case 1: click(aim()); break;
            case 2: scribble(); break;
            case 3:
                course_.moveTo(aim());
                course_.press();  // and held into the next page
                break;
            case 4: course_.wait(1); break;
            case 5: course_.placeLoads(); break;
            case 6: course_.completeLoads(); break;
            default: course_.finishLoads(); break;
        }
    }
}

rt::Point Hands::anywhere() {
    return within(rt::Rect{0, 0, rt::Stage::kWidth, rt::Stage::kHeight}.inflated(60));
}

rt::Point Hands::within(const rt::Rect& box) {
    // Braces evaluate from left to right, so x is drawn before y and a seed gives the same points.
    // A draw of 500 in a box 200 wide lands 100 from its left; the right and bottom edges are not
    // reached.
    return {box.left + box.width() * below(1000) / 1000, box.top + box.height() * below(1000) / 1000};
}

rt::Point Hands::aim(bool leaving) {
    CoursePlayer& player = course_.player();
    const std::string module = moduleOf(player.onScreen());
    if (module.empty() || oneIn(10)) return anywhere();
    // Drop targets and drawing boards are named, but nobody listens to them.
    const bool anyNamed = oneIn(3);
    std::vector<rt::ObjectPtr> targets = shownIn(player.root());
    // Keeps only buttons that lead off the page or only things that do not, as `leaving` asks.
    // Among these, one time in three a name is enough; otherwise the object must be a control that
    // takes the mouse.
    std::erase_if(targets, [&](const rt::ObjectPtr& object) {
        if (leadsOff(object->name(), module) != leaving || object->boundsIn(nullptr).empty()) return true;
        return anyNamed ? object->name().empty() : !isControl(*object) || !object->mouseEnabled();
    });
    // The empty case must be caught first, as below(0) would divide by zero.
    return targets.empty() ? anywhere() : within(targets[below(targets.size())]->boundsIn(nullptr));
}

}  // namespace course
