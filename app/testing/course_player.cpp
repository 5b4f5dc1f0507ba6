/*
 * Drives the real host without a window. The constructor with a module path first starts the host,
 * then gives it the numbers in that path and loads the module through the slot `ld`. Clicks and
 * drags settle before they return, and the module on screen is looked up anew on each call,
 * because a click may have replaced it.
 */
#include "app/testing/course_player.h"

#include "app/families.h"

namespace course {
namespace {

rt::Point middleOf(const rt::DisplayObject& object) {
    const rt::Rect box = object.boundsIn(nullptr);
    return rt::lerp({box.left, box.top}, {box.right, box.bottom}, 0.5);
}

}  // namespace

int numberAfter(const std::string& path, const std::string& marker) {
    const size_t start = path.find(marker);
    if (start == std::string::npos) return 0;
    // Cuts from the marker to the next slash, so "/jy3/x" yields "/jy3". The search starts one
    // further on to pass the marker's own slash; without a later one, substr() stops at the end.
    return rt::instanceNumber(path.substr(start, path.find('/', start + 1) - start));
}

CoursePlayer::CoursePlayer(const std::filesystem::path& contentDir)
    : Player(contentDir, allFamilies()), host_(dynamic_cast<ModuleHost*>(startRoot("start").script())) {
    if (!host_ || !host_->ld) throw std::runtime_error("start: not a working host");
}

CoursePlayer::CoursePlayer(const std::filesystem::path& contentDir, const std::string& modulePath)
    : CoursePlayer(contentDir) {
    host_->lessionNum = numberAfter(modulePath, "/lession");
    host_->youxiID = numberAfter(modulePath, "/jy");
    // Taking over the cover's load keeps the cover from being seen or heard.
    if (modulePath != "start") host_->ld->load({modulePath});
    settle();
    if (!host_->ld->lastError().empty()) throw std::runtime_error(host_->ld->lastError());
}

rt::Clip* CoursePlayer::shownRoot() const {
    // The first slot with content wins, in this order.
    for (const auto& slot : {host_->ld, host_->ld1, host_->ld2})
        if (slot->content()) return slot->content();
    return nullptr;
}

std::string CoursePlayer::onScreen() const {
    return shownRoot() ? root().script()->info().path : "";
}

rt::Clip& CoursePlayer::root() const {
    rt::Clip* shown = shownRoot();
    if (!shown) throw std::runtime_error("no module is on screen");
    return *shown;
}

void CoursePlayer::click(rt::DisplayObject& instance) {
    clickOn(instance);
    settle();
}

void CoursePlayer::drag(rt::DisplayObject& piece, rt::Point originTo) {
    dragBy(piece, piece.localToGlobal({}), originTo);
}

void CoursePlayer::drag(rt::DisplayObject& piece, const rt::DisplayObject& target) {
    dragBy(piece, middleOf(piece), middleOf(target));
}

void CoursePlayer::dragBy(rt::DisplayObject& piece, rt::Point from, rt::Point to) {
    const rt::Point grip = pointOn(piece);
    // The grip need not be the point being aligned, so the pointer travels the same distance:
    // gripped at x 110, a move from 100 to 300 ends at 310.
    dragBetween(grip, {grip.x + to.x - from.x, grip.y + to.y - from.y});
    settle();
}

std::vector<std::string> CoursePlayer::takeSounds() {
    std::vector<std::string> stems;
    // The counter outlives the call, so a sound is handed out once.
    for (; soundsTaken_ < plays().size(); ++soundsTaken_) stems.push_back(plays()[soundsTaken_].stem);
    return stems;
}

}  // namespace course
