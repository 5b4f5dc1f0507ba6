#pragma once
#include "tools/check_content/contract.h"

namespace course::pin {

// What every animation needs: frames up to its stop frame, and buttons that keep their handlers until then.
void checkAnimation(check::Page& page, int stopFrame, const check::Strings& buttons);

}  // namespace course::pin
