/*
 * Turns the JSON files below the content's Menu folder into page paths, reads lesson and module
 * back out of such a path, and walks a display tree for what is visible and what can be clicked.
 */
#include "tests/course/pages.h"

#include <filesystem>

#include "app/testing/course_player.h"

namespace course {
namespace {

// Adds a parent before its children, which keeps the list bottom to top. A hidden child is skipped
// with its whole subtree, even if objects inside it are marked visible. The starting object itself
// is not added.
void addShown(const rt::DisplayObject& object, std::vector<rt::ObjectPtr>& shown) {
    const auto* container = dynamic_cast<const rt::Container*>(&object);
    if (!container) return;
    for (const rt::ObjectPtr& child : container->children()) {
        if (!child->visible()) continue;
        shown.push_back(child);
        addShown(*child, shown);
    }
}

}  // namespace

std::set<std::string> allPages() {
    std::set<std::string> pages{"face", "menu"};
    // The content folder and the extension are cut off, so Menu/lession5/jy2.json below it becomes
    // "Menu/lession5/jy2".
    for (const auto& entry : std::filesystem::recursive_directory_iterator(PINYIN_CONTENT_DIR "/Menu"))
        if (entry.path().extension() == ".json")
            pages.insert(entry.path().lexically_relative(PINYIN_CONTENT_DIR).replace_extension());
    return pages;
}

int lessonOf(const std::string& page) {
    return numberAfter(page, "/lession");
}

std::string moduleOf(const std::string& page) {
    return std::filesystem::path(page).filename();
}

std::vector<rt::ObjectPtr> shownIn(const rt::DisplayObject& object) {
    std::vector<rt::ObjectPtr> shown;
    addShown(object, shown);
    return shown;
}

bool isControl(const rt::DisplayObject& object) {
    return object.kind() == rt::ObjectKind::Button || object.listeners().has(rt::EventType::Click) ||
           object.listeners().has(rt::EventType::Press);
}

}  // namespace course
