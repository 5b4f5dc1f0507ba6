#pragma once
// The number of a numbered instance ("a12" is 12): its name without the
// prefix, read as a decimal number.
#include <charconv>
#include <cstdint>
#include <string_view>

namespace course {

// 0 when the rest of the name is not a decimal number.
inline std::int32_t instanceNumber(std::string_view name, std::size_t prefix = 1) {
    if (name.size() <= prefix) return 0;
    const std::string_view digits = name.substr(prefix);
    std::int32_t n = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    if (ec != std::errc{} || end != digits.data() + digits.size()) return 0;
    return n;
}

}  // namespace course
