#pragma once
#include "tools/check_content/page.h"

namespace check {

// Each control that shows now is on the stage, large enough, topmost somewhere and clear of the window buttons.
// `when` ends each message (" on frame 61").
void checkControls(Page& page, const std::string& when);

// Each button that shows now looks different under the pointer, and different again when pressed.
void checkButtonStates(Page& page, const std::string& when);

// Code only ever starts a feedback clip, so it must wait unseen, take no pointer input and end within a second.
void requireFeedback(Page& page, const std::string& name);

}  // namespace check
