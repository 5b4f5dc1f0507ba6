#pragma once
// The key text `txt` inside an item, by which matching, drag and colouring games judge an answer.
#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/core/display_object.h"

namespace course {

// The text of the item's field `txt`; an item without one ends the running step.
std::string keyText(const rt::Container& item);

// The one number in a text, decimal or hexadecimal, cut toward zero and wrapped to 32 bits. White space around it is
// ignored; a text that holds anything else, or nothing, reads as 0.
std::int32_t keyNumber(std::string_view text);

inline std::int32_t keyNumber(const rt::Container& item) {
    return keyNumber(keyText(item));
}

}  // namespace course
