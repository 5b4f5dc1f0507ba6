/*
 * Converts between marked vowels and the plain letters with a tone number used in sound names, and
 * takes such names apart. It works on UTF-8 bytes.
 */
#include "tools/check_content/pinyin.h"

#include <cctype>
#include <sstream>
#include <string_view>

namespace check {

std::string spokenForm(std::string written) {
    constexpr std::size_t kBytes = 2;  // of a marked vowel
    constexpr std::size_t kTones = 4;
    for (const std::string_view row : {"aāáǎà", "oōóǒò", "eēéěè", "iīíǐì", "uūúǔù", "vǖǘǚǜü"})
        for (std::size_t mark = 0; mark * kBytes + 1 < row.size(); ++mark) {
            // Each row is a plain letter, then two bytes per mark. For "lǜ" mark 3 is found at
            // byte 7, giving "lv" and then "4". The fifth mark, ü, adds no tone.
            const std::size_t at = written.find(row.substr(mark * kBytes + 1, kBytes));
            if (at == std::string::npos) continue;
            written.replace(at, kBytes, 1, row[0]);
            if (mark < kTones) written += std::to_string(mark + 1);
        }
    return written;
}

bool hasTone(const std::string& spoken) {
    return !spoken.empty() && std::isdigit(static_cast<unsigned char>(spoken.back()));
}

std::string initialOf(const std::string& spoken) {
    return spoken.substr(0, spoken.find_first_of("aoeiuv"));
}

Strings syllablesOf(const std::string& stem) {
    Strings syllables;
    std::istringstream parts(stem);
    for (std::string part; std::getline(parts, part, '_');)
        if (part != "-") syllables.push_back(part);
    return syllables;
}

}  // namespace check
