/*
 * Holds keyNumber to two tables, one of texts that read as a number and one of texts that must
 * give zero as a whole.
 */
#include "games/key_number.h"

#include <gtest/gtest.h>

namespace course {
namespace {

TEST(KeyNumber, ReadsOneNumberCutTowardZeroAndWrappedTo32Bits) {
    // The fraction goes first, then the value wraps modulo 2^32: 4294967298 is 2^32 + 2 and gives
    // 2, and 2147483648 is 2^31 and turns into INT32_MIN.
    const std::pair<const char*, std::int32_t> cases[] = {
        {"2", 2},          {"+2", 2},           {"-2", -2},
        {"010", 10},       {" \t7\r\n", 7},     {"2.7", 2},
        {"-2.7", -2},      {"5.", 5},           {".5e1", 5},
        {"1e3", 1000},     {"25E-1", 2},        {"1e+2", 100},
        {"0x1F", 31},      {"0xffffffff", -1},  {"2147483648", INT32_MIN},
        {"4294967298", 2}, {"-4294967297", -1}, {"1e20", 1661992960},
    };
    for (const auto& [text, number] : cases) EXPECT_EQ(keyNumber(text), number) << text;
}

TEST(KeyNumber, AnythingButOneNumberReadsAsZero) {
    // No leading part is kept: "3a" gives 0 and not 3. A sign is taken before a decimal number but
    // not with a hexadecimal one.
    for (const char* text : {"",    " \n", "a",     "3a",    "1 2",  "1.2.3", "1e",  "+",   "+-1",   "++1",
                             "- 1", "0x",  "0x1.8", "0x1p3", "0x-1", "-0x1",  "inf", "nan", "1e999", "三"})
        EXPECT_EQ(keyNumber(text), 0) << text;
}

}  // namespace
}  // namespace course
