// Press-and-hear pages: the buttons `say`N say what they show, and blend as a school does.
#include "tools/check_content/contract.h"

#include <algorithm>
#include <map>
#include <regex>
#include <sstream>

#include "games/plain/rows.h"

namespace course::plain {
namespace {

using namespace check;

// What a page must show, among other things, by its lesson.
Strings textsOf(const Row& row) {
    static const std::map<int, Strings> kTexts = {
        {9, {"衣服", "yī fu", "乌龟", "wū guī", "玉米", "yù mǐ"}},
        {17, {"b-a", "bā", "bá", "bǎ", "bà", "m-a", "mā", "má", "mǎ", "mà"}},
        {21, {"l", "l"}},
        {22, {"d", "d", "d", "d"}},
        {39, {"tā", "shū", "shu", "shì", "chú", "shī"}},
    };
    const auto found = kTexts.find(row.lesson);
    return found == kTexts.end() ? Strings{} : found->second;
}

// Judges a sound name only if it has the form of a blend. For "bo1_-_a1_-_ba1" the name "bo1"
// gives the initial "b", which joined with "a1" must equal "ba1", so the final and the whole must
// also carry the same tone digit.
void checkBlend(Page& page, const Instance& speaker, const std::string& said) {
    // Three syllables with pauses between, the second a bare final.
    static const std::regex kBlend(R"(([a-z]+\d)_-_([aoeiuv][a-z]*\d)_-_([a-z]+\d)(_-_.*)?)");
    // Each alternative has its own group and just one of them can match, so joining all four
    // yields the bare initial: "zhi1" gives "zh". A first syllable that is no such name becomes
    // "?" and fails the comparison.
    static const std::regex kInitialsName("([bpmf])o1|([dtnlgkh])e1|([jqxyr]|[zcs]h?)i1|(w)u1");
    static const std::regex kReadWhole(R"((([zcs]h?|r|y)i|wu|yu|ye)\d)");
    std::smatch parts, name;
    if (!std::regex_match(said, parts, kBlend)) return;
    const std::string first = parts[1], final = parts[2], whole = parts[3];
    const std::string initial = std::regex_match(first, name, kInitialsName) ? name.format("$1$2$3$4") : "?";
    // After j, q, x and y the final `v` is written `u`: "ji1" and "v2" join to "jv2", which
    // becomes "ju2".
    const std::string joined = std::regex_replace(initial + final, std::regex("([jqxy])v"), "$1u");
    page.expect(joined == whole, speaker, "says " + said + ", which is no blend");
    // A separate check, because such a syllable can join correctly and still be refused:
    // "zhi1_-_i1_-_zhi1" passes the line above and fails here.
    page.expect(!std::regex_match(whole, kReadWhole), speaker, "blends " + whole + ", which is read whole");
}

void checkSpeaker(Page& page, const Instance& speaker) {
    const Strings sounds = speaker.sounds();
    if (sounds.size() != 1) throw Violation(speaker.path(), "must say one thing when pressed");
    const std::string& said = sounds.front();
    const std::string butSays = " but says " + said;
    for (const std::string& text : speaker.texts()) {
        // Splits at spaces, so "yī fu" is looked up as two syllables; a piece whose spoken form
        // has no tone is skipped.
        std::istringstream syllables(text);
        for (std::string syllable; syllables >> syllable;)
            if (const std::string written = spokenForm(syllable); hasTone(written))
                page.expect(std::ranges::count(syllablesOf(said), written) > 0, speaker,
                            ("shows " + written).append(butSays));
    }
    checkBlend(page, speaker, said);
}

void checkPage(Page& page) {
    const Row& row = page.row(kRows);
    if (!row.arrow.empty()) requireInstance(page, std::string(row.arrow), Kind::Clip);
    if (row.duicuo) requireFeedback(page, "duicuo");
    const Strings shown = page.root().texts(), wanted = textsOf(row);
    // Compares counts, so repeats matter: lesson 22 lists "d" four times, and a page that shows it
    // three times is refused.
    for (const std::string& text : wanted)
        if (std::ranges::count(shown, text) < std::ranges::count(wanted, text)) page.error("", "lacks a text " + text);

    // Required by itself, because the loop below ends at the first missing number and would check
    // nothing without it.
    requireInstance(page, "say1", Kind::Button);
    for (int n = 1; page.root().has(rt::numberedName("say", n)); ++n) checkSpeaker(page, page.get("say", n));
}

}  // namespace

check::Contracts contracts() {
    return {{"plain", checkPage}};
}

}  // namespace course::plain
