#pragma once
// The pages of the built course, and what a child can see on one.
#include <set>
#include <string>
#include <vector>

#include "runtime/core/display_object.h"

namespace course {

// The path of every module that the host can show.
std::set<std::string> allPages();

int lessonOf(const std::string& page);
// "jy2" of "Menu/lession5/jy2".
std::string moduleOf(const std::string& page);

// All that is not hidden inside the object, bottom to top.
std::vector<rt::ObjectPtr> shownIn(const rt::DisplayObject& object);
// A button, or something that the page's code listens to for a press or a click.
bool isControl(const rt::DisplayObject& object);

}  // namespace course
