/*
 * Runs a module inside its host through the headless player. The constructor starts the host, sets
 * the lesson and game numbers, then loads the module through the host's ld slot. Later calls pass
 * input to the player and settle it. Lookups by path go through module(), which searches the slots
 * anew each time.
 */
#include "tools/preview/hosted_page.h"

#include <cstdio>
#include <stdexcept>

#include "app/families.h"

namespace preview {

Place placeOf(const std::string& modulePath) {
    Place place;
    // Scanning stops at the first mismatch, so "start" leaves both numbers at 0.
    std::sscanf(modulePath.c_str(), "Menu/lession%4d/jy%4d", &place.lesson, &place.game);
    return place;
}

HostedPage::HostedPage(const std::filesystem::path& contentDir, const std::string& modulePath)
    : player_(contentDir, course::allFamilies()) {
    host_ = dynamic_cast<course::ModuleHost*>(player_.startRoot("start").script());
    if (!host_ || !host_->ld) throw std::runtime_error("start: not a working host");
    host_->lessionNum = placeOf(modulePath).lesson;
    host_->youxiID = placeOf(modulePath).game;
    // Taking over the cover's load keeps the cover from being seen or heard.
    if (modulePath != "start") host_->ld->load({modulePath});
    // The load finishes in settle(), so its error is read only afterwards.
    player_.settle();
    if (!host_->ld->lastError().empty()) throw std::runtime_error(host_->ld->lastError());
}

rt::Clip& HostedPage::module() {
    for (const auto& slot : {host_->ld, host_->ld1, host_->ld2})
        if (slot->content()) return *slot->content();
    throw std::runtime_error("no module is on screen");
}

rt::DisplayObject& HostedPage::instance(const std::string& path) {
    rt::DisplayObject* found = testing_player::findPath(module(), path);
    if (!found) throw std::runtime_error("no instance '" + path + "'");
    return *found;
}

bool HostedPage::reaches(rt::DisplayObject& object) {
    try {
        player_.pointOn(object);
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

void HostedPage::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        player_.step();
        // Settling inside the loop completes a frame's loads before the next frame runs.
        player_.settle();
    }
}

void HostedPage::move(rt::Point to) {
    player_.moveTo(to.x, to.y);
    player_.settle();
}

void HostedPage::press() {
    player_.press();
    player_.settle();
}

void HostedPage::release() {
    player_.release();
    player_.settle();
}

void HostedPage::click(rt::DisplayObject& object) {
    player_.clickOn(object);
    player_.settle();
}

void HostedPage::drag(rt::DisplayObject& object, rt::Point originTo) {
    const rt::Point grip = player_.pointOn(object);
    const rt::Point origin = object.localToGlobal({});
    // The pointer keeps its offset from the origin: grip (110,60), origin (100,50) and target
    // (300,200) end the drag at (310,210).
    player_.dragTo(object, originTo.x + grip.x - origin.x, originTo.y + grip.y - origin.y);
    player_.settle();
}

std::vector<std::string> HostedPage::takeSounds() {
    auto names = player_.soundsStarted();
    // The player's list is cumulative: with 3 of 5 already taken, the last 2 are returned and the
    // count becomes 5.
    names.erase(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(soundsTaken_));
    soundsTaken_ += names.size();
    return names;
}

}  // namespace preview
