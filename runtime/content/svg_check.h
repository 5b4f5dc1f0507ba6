#pragma once
#include <string_view>

namespace content {

// Drawing an SVG cannot be interrupted, so what could take unbounded time or memory is refused beforehand: anything
// but plain vector art, and references that multiply it. Throws std::runtime_error with the line and the reason.
void checkSvg(std::string_view svg);

}  // namespace content
