// The lesson list: a button for each lesson, named by its number, and the way out.
#include "tools/check_content/contract.h"

namespace course::menu {
namespace {

using namespace check;

constexpr int kLessons = 39;

void checkLessonList(Page& page) {
    requireInstance(page, "_exit", Kind::Button);
    requireNumbered(page, "a", 1, kLessons, Kind::Button);
}

}  // namespace

check::Contracts contracts() {
    return {{"menu", checkLessonList}};
}

}  // namespace course::menu
