/*
 * Holds one module and the player that runs it. The player is built when live() is first called
 * and then kept, so goTo, reaches and numbered all see what earlier calls did to the page, until
 * it is reopened. Errors go to the caller's report, which is held by reference and must outlive
 * the page.
 */
#include "tools/check_content/page.h"

namespace check {

Page::Page(std::filesystem::path contentDir, std::shared_ptr<const rt::ContentModule> module, Report& report)
    : contentDir_(std::move(contentDir)), module_(std::move(module)), report_(report) {}

std::string Page::name() const {
    return std::filesystem::path(path()).filename().string();
}

int Page::lesson() const {
    return course::numberAfter(path(), "/lession");
}

int Page::game() const {
    return course::numberAfter(path(), "/jy");
}

void Page::error(const std::string& where, const std::string& what) {
    report_.error(path() + ".json", where, what);
}

void Page::expect(bool holds, const Instance& where, const std::string& otherwise) {
    if (!holds) error(where.path(), otherwise);
}

course::CoursePlayer& Page::live() {
    if (!live_) live_ = std::make_unique<course::CoursePlayer>(contentDir_, path());
    return *live_;
}

void Page::goTo(int frame) {
    live().root().gotoAndStop(frame);
}

bool Page::reaches(const Instance& instance) {
    return live().findPointOn(instance.object()).has_value();
}

Instances Page::numbered(const std::string& prefix, int first, int last) {
    Instances found;
    // A missing number throws here, and a range whose first exceeds its last gives an empty list.
    for (int number = first; number <= last; ++number) found.push_back(get(prefix, number));
    return found;
}

}  // namespace check
