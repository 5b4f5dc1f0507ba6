#pragma once
#include "tools/check_content/page.h"

namespace check {

// Each control that shows now is on the stage, large enough, topmost somewhere and clear of the window buttons.
// `when` ends each message (" on frame 61").
void checkControls(Page& page, const std::string& when);

}  // namespace check
