// One visit to the whole course, from the cover, by clicks alone on what can be seen.
#include <algorithm>
#include <deque>
#include <map>

#include "runtime/core/picture.h"
#include "runtime/core/text_field.h"
#include "tests/course/pages.h"
#include "tests/support/page.h"

namespace course {
namespace {

// These lessons open on jy1 instead of caidan, and their _back leads to the menu.
const std::set<int> kReviewLessons = {5, 9, 12, 17, 22, 26, 30, 34, 39};
const std::map<std::string, std::string> kActivityLabels = {
    {"动画", "kuai"}, {"选一选", "si"}, {"游戏", "jy1"}, {"写一写", "shu"}, {"拼一拼", "pin"}};
const std::map<std::string, std::string> kWritingSigns = {{"eyes", "shu1"}, {"writing-hand-light-skin-tone", "shu2"}};

// The digits and characters on a control, without the pinyin above them.
std::string labelOf(const rt::DisplayObject& control) {
    // Strings compare by bytes, and in UTF-8 that follows the order of code points. Pinyin
    // letters, with or without tone marks, sort before 一, so "mǎ" is left out while "选一选" and "12"
    // are kept. An empty text fails both tests.
    std::string label;
    for (const rt::ObjectPtr& part : shownIn(control))
        if (const auto* field = dynamic_cast<const rt::TextField*>(part.get()))
            if (const std::string& text = field->text(); text >= "一" || std::isdigit(uint8_t(text[0]))) label += text;
    return label;
}

// The sign is found by the picture's file name without its extension. With neither sign the result
// still forms a path, so the crawler goes on expecting a load and the mismatch shows.
std::string writingPageShownBy(const rt::DisplayObject& control) {
    for (const rt::ObjectPtr& part : shownIn(control))
        if (const auto* picture = dynamic_cast<const rt::PictureObject*>(part.get()))
            if (const auto sign = kWritingSigns.find(std::filesystem::path(picture->asset().file()).stem());
                sign != kWritingSigns.end())
                return sign->second;
    return "nothing";
}

std::string firstPageOf(int lesson) {
    return lessonPath(lesson, kReviewLessons.contains(lesson) ? "jy1" : "caidan");
}

// Where a control should lead, going by what it shows if it shows anything; "" for one that stays on its page.
std::string promiseOf(const rt::DisplayObject& control, const std::string& page) {
    const std::string &name = control.name(), module = moduleOf(page), label = labelOf(control);
    const int lesson = lessonOf(page);
    const auto numbered = [&](char prefix) { return name.size() > 1 && name[0] == prefix && std::isdigit(name[1]); };
    if (name == "_menu") return "menu";
    if (name == "_back") return module == "caidan" || kReviewLessons.contains(lesson) ? "menu" : firstPageOf(lesson);
    if (module == "menu" && numbered('a')) return firstPageOf(std::stoi(label));
    if (module == "caidan" && numbered('a')) return lessonPath(lesson, kActivityLabels.at(label));
    // A button without a label promises its own page, which is not the same as "": the page has to
    // be loaded again.
    if (module.starts_with("jy") && numbered('g')) return label.empty() ? page : lessonPath(lesson, "jy" + label);
    if (module.starts_with("shu") && name == "_prev") return lessonPath(lesson, "shu");
    if (module.starts_with("shu") && numbered('a')) return lessonPath(lesson, writingPageShownBy(control));
    return "";
}

class Crawler {
public:
    struct Visit {
        std::set<std::string> tried;
        std::map<std::string, std::string> links;  // from a control's name to the page it opened
        bool done = false;
    };

    // Ends when no click leads on to a page that has controls left to try.
    std::map<std::string, Visit> crawl() {
        player_.settle();
        // Uses up the controls of the page on screen before walking to another. The first failed
        // expectation ends the crawl, since later clicks would start from an unexpected page.
        while (!testing::Test::HasFailure() && (tryAControl() || walkOn())) {
        }
        return visits_;
    }

private:
    rt::ObjectPtr untriedControl(const Visit& visit) {
        for (const rt::ObjectPtr& object : shownIn(player_.root())) {
            if (!isControl(*object) || object->name().empty() || object->name() == "_exit") continue;
            if (!visit.tried.contains(object->name()) && player_.findPointOn(*object)) return object;
        }
        return nullptr;
    }

    bool tryAControl() {
        const std::string page = player_.onScreen();
        Visit& visit = visits_[page];
        rt::ObjectPtr control = untriedControl(visit);
        // When nothing is left to try, the page gets five more seconds to bring out late controls.
        // `done` is set at the same time, so a second look that finds nothing does not wait again.
        if (!control && !std::exchange(visit.done, true)) {
            player_.step(5 * rt::kFramesPerSecond);
            control = untriedControl(visit);
        }
        if (!control) return false;

        SCOPED_TRACE(page + ": " + control->name());
        const std::string promise = promiseOf(*control, page);
        const Strings loads = click(*control);
        Strings expected;
        // The menu asks for a lesson's caidan first, even when the lesson opens on jy1. For lesson
        // 5 the expected loads are therefore its caidan and then its jy1.
        if (page == "menu" && moduleOf(promise) == "jy1") expected.push_back(lessonPath(lessonOf(promise), "caidan"));
        if (!promise.empty()) expected.push_back(promise);
        EXPECT_EQ(loads, expected);
        EXPECT_EQ(player_.onScreen(), promise.empty() ? page : promise);

        visit.tried.insert(control->name());
        // A click may bring out new controls, so the page has to prove itself exhausted again,
        // wait included.
        visit.done = false;
        if (!promise.empty()) visit.links[control->name()] = promise;
        return true;
    }

    // Takes the shortest known way to a page that is not done.
    bool walkOn() {
        // A breadth-first search over the links found so far, with the names to click on the way
        // to each page. try_emplace keeps the first way to a page, which is the shortest, and also
        // stops the search from going round in circles.
        std::map<std::string, Strings> ways{{player_.onScreen(), {}}};
        for (std::deque open{player_.onScreen()}; !open.empty(); open.pop_front()) {
            const Strings& way = ways.at(open.front());
            // Looking up a page that was linked to but not yet visited creates an entry with
            // `done` false, so such a page counts as a goal. The page on screen is done by now, or
            // tryAControl would have returned true, so the way has at least one click.
            if (!visits_[open.front()].done) {
                for (const std::string& name : way) click(player_.get(name));
                return true;
            }
            for (const auto& [name, to] : visits_[open.front()].links) {
                if (!ways.try_emplace(to, way).second) continue;
                ways[to].push_back(name);
                open.push_back(to);
            }
        }
        return false;
    }

    // Returns the modules that the click asked for.
    Strings click(rt::DisplayObject& control) {
        const Strings& requested = player_.source().requested();
        // The list of requests only grows during the click, so everything past the old length
        // belongs to it.
        const auto before = std::ssize(requested);
        player_.click(control);
        player_.step();
        EXPECT_FALSE(player_.host().root().child("loaderMc").visible()) << "a load failed";
        return {requested.begin() + before, requested.end()};
    }

    CoursePlayer player_{PINYIN_CONTENT_DIR};
    std::map<std::string, Visit> visits_;
};

TEST(Crawl, ReachesEveryPageByTheButtonsThatPromiseItAndFindsAWayBack) {
    auto visits = Crawler().crawl();
    ASSERT_FALSE(HasFailure());
    // The host is the 279th module.
    EXPECT_EQ(allPages().size(), 278u);
    for (const std::string& page : allPages()) {
        if (page == "face") continue;  // which nothing leads back to
        // A page that the crawl did not reach gets an empty visit here, whose `done` is false, and
        // is reported.
        EXPECT_TRUE(visits[page].done) << page << " is out of reach";
        EXPECT_TRUE(page == "menu" || visits[page].links.contains("_back")) << page << " has no way back";
    }
}

}  // namespace
}  // namespace course
