/*
 * Joins a prefix and a number into a name, and reads the number back from a name's trailing
 * digits.
 */
#include "runtime/core/instance_number.h"

#include <charconv>

#include "runtime/core/display_object.h"

namespace rt {

std::string numberedName(std::string_view prefix, int number) {
    return std::string(prefix) + std::to_string(number);
}

int instanceNumber(std::string_view name) {
    name.remove_prefix(name.find_last_not_of("0123456789") + 1);  // npos + 1 is 0
    int number = 0;
    // Without digits, or when the value overflows int, number stays 0.
    std::from_chars(name.data(), name.data() + name.size(), number);
    return number;
}

int instanceNumber(const DisplayObject& instance) {
    return instanceNumber(instance.name());
}

}  // namespace rt
