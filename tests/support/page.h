#pragma once
// Where the tests of a family start: a real module of the assembled content, on screen under the real host.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/testing/course_player.h"

namespace course {

using Strings = std::vector<std::string>;

class Page : public CoursePlayer {
public:
    explicit Page(const std::string& modulePath) : CoursePlayer(PINYIN_CONTENT_DIR, modulePath) {}
    Page(int lesson, const std::string& module) : Page(lessonPath(lesson, module)) {}
    // The game that a row with `lesson` and `game` is written for.
    template <class Row>
    requires requires(Row row) { row.game; }
    explicit Page(const Row& row) : Page(row.lesson, rt::numberedName("jy", row.game)) {}
};

}  // namespace course
