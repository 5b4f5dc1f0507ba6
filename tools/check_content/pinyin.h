#pragma once
// Pinyin as pages show it ("lǜ") and as the voice's files name it ("lv4"), so that the two can be compared.
#include <string>

#include "tools/check_content/instance.h"

namespace check {

// "bà" gives "ba4" and "ü" gives "v"; a text without marks or dots stays as it is.
std::string spokenForm(std::string written);
bool hasTone(const std::string& spoken);
// "zh" of "zhu1"; empty where a vowel comes first.
std::string initialOf(const std::string& spoken);
// The syllables of a sound's name, without its pauses.
Strings syllablesOf(const std::string& stem);

}  // namespace check
