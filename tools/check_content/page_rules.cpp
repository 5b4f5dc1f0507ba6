#include "tools/check_content/page_rules.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "tools/check_content/contents.h"
#include "tools/check_content/control_rules.h"
#include "tools/check_content/shown.h"

namespace check {
namespace {

constexpr int kOpeningFrames = 48;   // within which the task must begin
constexpr int kAnswerFrames = 3;     // within which a pressed title must speak
constexpr int kSettlingFrames = 24;  // for the clips of a resting page to finish coming in

// The names of the speech started, leaving out the first `skipped` plays.
Strings speechAfter(Page& page, std::size_t skipped) {
    Strings speech;
    for (const auto& plays = page.live().plays(); skipped < plays.size(); ++skipped)
        if (const auto sound = page.library().sound(plays[skipped].name); sound && sound->speech)
            speech.push_back(sound->name);
    return speech;
}

// What a page that plays in a loop says as it starts over; nothing for one that stops.
Strings speechOfSecondRound(Page& page) {
    const rt::Clip& root = page.live().root();
    for (int left = root.totalFrames() - root.currentFrame(); left > 0 && root.isPlaying(); --left) page.live().step();
    const std::size_t playsBefore = page.live().plays().size();
    page.live().step(kOpeningFrames);
    return speechAfter(page, playsBefore);
}

// What the title plate says when pressed; empty, and reported, when it says nothing.
std::string pressTitle(Page& page, const std::string& when) {
    const Instance title = page.get("title");
    const std::size_t playsBefore = page.live().plays().size();
    if (page.reaches(title)) page.live().click(title.object());
    page.live().step(kAnswerFrames);
    const Strings said = speechAfter(page, playsBefore);
    page.expect(!said.empty(), title, "says nothing when pressed" + when);
    return said.empty() ? "" : said.front();
}

std::string placeOf(const rt::TextField& field) {
    return "text \"" + field.text() + '"';
}

bool fitsItsBox(const rt::TextField& field, const rt::Rect& ink) {
    if (!field.onBaseline()) return liesWithin(ink, field.contentBounds());
    const double left = -field.width() * rt::shareLeftOfOrigin(field.align());
    return field.width() == 0 || liesWithin(ink, {left, ink.top, left + field.width(), ink.bottom});
}

// The showing texts that the stage's edge cuts through, and where each lies.
using CutTexts = std::set<std::tuple<std::string, double, double>>;

CutTexts cutTexts(Page& page, render::TextOutliner& outliner) {
    CutTexts cut;
    forEachShown(page.live().root(), [&](const rt::DisplayObject& object) {
        const auto* field = dynamic_cast<const rt::TextField*>(&object);
        if (!field || liesWithin(field->boundsIn(nullptr), kStageBox)) return;
        const rt::Rect ink = field->concatenatedMatrix().apply(outliner.measure(*field).ink);
        if (ink.intersects(kStageBox) && !liesWithin(ink, kStageBox)) cut.emplace(placeOf(*field), ink.left, ink.top);
    });
    return cut;
}

bool startsAScene(const rt::Clip& root) {
    return root.timeline().sceneAt(root.currentFrame()).first == root.currentFrame();
}

}  // namespace

void checkTask(Page& page) {
    page.live().step(kOpeningFrames);
    const Strings opening = speechAfter(page, 0);
    if (opening.empty()) page.error("", "says nothing as it opens");
    // The cover greets; it sets no task.
    if (page.family() == "face") return;
    const std::string task = pressTitle(page, "");
    if (task.empty() || opening.empty()) return;
    const auto times = std::ranges::count(opening, task);
    if (times != 1)
        page.error("title", "says " + task + ", which the page says " + std::to_string(times) + " times as it opens");
    else if (std::ranges::count(speechOfSecondRound(page), task) > 0)
        page.error("", "says its task again each time it starts over");
}

void checkTexts(Page& page, render::TextOutliner& outliner) {
    const Contents contents(page.library(), page.rootSymbol().name);
    for (const auto& [symbol, library] : contents.texts()) {
        const auto field = std::static_pointer_cast<rt::TextField>(library->instantiate(symbol->name));
        const auto [ink, missing] = outliner.measure(*field);
        for (const auto& character : missing) page.error(placeOf(*field), "its font has no " + character);
        if (!fitsItsBox(*field, ink)) page.error(placeOf(*field), "overflows its box");
    }
}

void checkFrames(Page& page, render::TextOutliner& outliner) {
    rt::Clip& root = page.live().root();
    std::set<int> rested;
    CutTexts cutBefore;
    for (int frame = 1; frame <= root.totalFrames(); ++frame) {
        // Jumping past a stop reaches the frames that only a click would lead to.
        if (root.isPlaying() && root.currentFrame() == frame - 1)
            page.live().step(1);
        else if (frame > 1)
            root.gotoAndPlay(frame);

        const bool stopped = !root.isPlaying() || root.totalFrames() == 1;
        const bool rests = (stopped || startsAScene(root)) && rested.insert(root.currentFrame()).second;
        if (rests) {
            const std::string when = " on frame " + std::to_string(root.currentFrame());
            if (stopped) page.live().step(kSettlingFrames);
            checkControls(page, when);
            checkButtonStates(page, when);
        }
        // A text may cross the edge on its way in or out, but not stay there.
        CutTexts cut = cutTexts(page, outliner);
        for (const auto& text : cut)
            if ((rests && stopped) || cutBefore.contains(text))
                page.error(std::get<0>(text), "is cut by the stage's edge");
        cutBefore = std::move(cut);
    }
    // A later scene may set a task of its own.
    for (const int frame : rested) {
        if (frame == 1) continue;
        page.goTo(frame);
        if (page.root().has("title") && page.get("title").shown())
            pressTitle(page, " on frame " + std::to_string(frame));
    }
}

}  // namespace check
