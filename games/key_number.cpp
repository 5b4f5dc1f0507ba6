/*
 * Turns an item's `txt` text into the 32-bit number that answers are judged by. keyNumber trims
 * the text, number settles the notation, and parse insists on using all of it; a failure at any
 * stage gives 0.
 */
#include "games/key_number.h"

#include <charconv>
#include <cmath>

#include "runtime/core/text_field.h"

namespace course {
namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n";
constexpr double kTwoToThe32 = 4294967296.0;

bool madeOf(std::string_view text, std::string_view characters) {
    return text.find_first_not_of(characters) == std::string_view::npos;
}

// 0 unless the whole text is one number within a double's range.
double parse(std::string_view text, std::chars_format format) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto read = std::from_chars(text.data(), end, value, format);
    // The end check rejects text such as "1-2", which passes the character filter but stops being
    // a number at the minus sign.
    return read.ec == std::errc{} && read.ptr == end ? value : 0;
}

// from_chars alone would also take "inf", "nan" and hexadecimal fractions, and would refuse a plus sign.
double number(std::string_view text) {
    if (text.starts_with("0x") || text.starts_with("0X")) {
        // from_chars expects hexadecimal digits without their prefix: "0x1F" is read as "1F" and
        // gives 31.
        text.remove_prefix(2);
        return madeOf(text, "0123456789abcdefABCDEF") ? parse(text, std::chars_format::hex) : 0;
    }
    // "+-5" keeps its plus sign and so reads as 0, not as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    return madeOf(text, "0123456789.eE+-") ? parse(text, std::chars_format::general) : 0;
}

}  // namespace

std::string keyText(const rt::Container& item) {
    return item.child<rt::TextField>("txt").text();
}

std::int32_t keyNumber(std::string_view text) {
    const auto first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return 0;
    const double value = number(text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1));
    // The remainder is taken first so that a huge value fits the 64-bit cast. Narrowing then
    // wraps: 4294967295 becomes -1.
    return static_cast<std::int32_t>(static_cast<std::int64_t>(std::fmod(value, kTwoToThe32)));
}

}  // namespace course
