#pragma once
// Numbered instances: the controls of one kind are named with a prefix and a decimal number ("a12", "btn4").
#include <string>
#include <string_view>

namespace rt {

class DisplayObject;

std::string numberedName(std::string_view prefix, int number);
// The number that the name ends in; 0 when there is none.
int instanceNumber(std::string_view name);
int instanceNumber(const DisplayObject& instance);

}  // namespace rt
