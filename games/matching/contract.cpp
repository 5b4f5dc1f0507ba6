// Line matching: what the child sees and hears agrees with the verdicts, and the lines run clear.
#include "games/matching/contract.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "games/key_number.h"
#include "games/matching/rows.h"

namespace course::matching {
namespace {

using namespace check;

using Verdict = bool (*)(const Instance& label, const Instance& item);

// How far from an item's origin, along the line to its partner, the item must have ended.
constexpr double kBeyondTheDot = 20;
constexpr std::string_view kToneNames[] = {"一声", "二声", "三声", "四声"};

// Throws unless the item has exactly one sound, so callers can rely on a single utterance; of
// that, the first syllable counts.
std::string firstSyllable(const Instance& item) {
    const Strings said = item.sounds();
    if (said.size() != 1) throw Violation(item.path(), "must say one thing when pressed");
    return syllablesOf(said.front()).front();
}

// Judges from what is shown and heard, independently of the board's own rule, so that checkBoard
// can hold the two against each other. The label's last text decides which kind of label it is. A
// tone name fits by the digit that ends the syllable: the third name fits a syllable ending in 3.
bool fits(const Instance& label, const Instance& item) {
    const Strings texts = label.texts();
    if (texts.empty()) throw Violation(label.path(), "shows no text");
    const std::string heard = firstSyllable(item);
    for (int tone = 1; tone <= 4; ++tone)
        if (texts.back() == kToneNames[tone - 1]) return heard.ends_with(std::to_string(tone));

    const std::string initial = initialOf(heard);
    const std::string written = spokenForm(texts.back());
    // Text without a tone can fit as an initial and in no other way.
    if (!hasTone(written)) return texts.back() == initial;
    // A toned label fits as the whole syllable or as what follows the initial: for a heard "ba1"
    // with initial "b", both "ba1" and "a1" fit.
    return heard == written || heard == initial + written;
}

// The sound is fetched before the text is looked at, so an item without text must still say
// exactly one thing. Text without a tone is not compared with the sound.
void checkSpeech(Page& page, const Instance& item) {
    const std::string said = firstSyllable(item);
    const Strings texts = item.texts();
    const std::string written = texts.empty() ? "" : spokenForm(texts.back());
    page.expect(!hasTone(written) || written == said, item, "shows " + written + " but says " + said);
}

double distance(const Instance& one, const Instance& other) {
    return std::hypot(one.origin().x - other.origin().x, one.origin().y - other.origin().y);
}

// The origin itself must hit the item while a point 20 units toward the partner must miss it. With
// origins 200 apart the share is 0.1, so the tested point lies a tenth of the way along.
void checkLineLeaves(Page& page, const Instance& from, const Instance& to) {
    const double share = kBeyondTheDot / distance(from, to);
    const rt::Point onLine{std::lerp(from.origin().x, to.origin().x, share),
                           std::lerp(from.origin().y, to.origin().y, share)};
    page.expect(from.object().hitTestPoint(from.origin()) && !from.object().hitTestPoint(onLine), from,
                "its origin is not on the edge that faces " + to.path());
}

void checkBoard(Page& page, int mcItems, int ncItems, Verdict isRight) {
    requireNumbered(page, "mc", 1, mcItems, Kind::Clip);
    requireNumbered(page, "nc", 1, ncItems, Kind::Clip);
    // One number past the end must be missing, or a column longer than its row says would pass
    // with items the board never wires.
    requireAbsent(page, "mc" + std::to_string(mcItems + 1));
    requireAbsent(page, "nc" + std::to_string(ncItems + 1));
    const Instances labels = page.numbered("mc", 1, mcItems);
    const Instances items = page.numbered("nc", 1, ncItems);
    Instances all = labels;
    all.insert(all.end(), items.begin(), items.end());

    requireApart(page, all, all);
    for (const Instance& item : all) checkSpeech(page, item);
    // Gathers both members of each right pair, with repeats; an item that is not in it at the end
    // has no partner.
    Instances joined;
    for (const Instance& label : labels)
        for (const Instance& item : items) {
            const bool right = isRight(label, item);
            page.expect(right == fits(label, item), label,
                        right ? "is right with " + item.path() + ", which does not fit it"
                              : "is wrong with " + item.path() + ", which fits it");
            // A wrong pair gets no line, so the line checks below apply to right pairs alone.
            if (!right) continue;
            joined.insert(joined.end(), {label, item});
            requireClearLine(page, label, item, all);
            checkLineLeaves(page, label, item);
            checkLineLeaves(page, item, label);
        }
    for (const Instance& item : all) page.expect(std::ranges::count(joined, item) > 0, item, "has no partner");
}

void checkMatching(Page& page) {
    const Row& row = page.row(kRows);
    checkSameIndexBoard(page, row.pairs);
    for (const std::string_view name : row.artwork)
        if (!name.empty()) requireInstance(page, std::string(name), Kind::Clip);
}

}  // namespace

// Besides the common rules, the `nc` item nearest to a label must not be its partner, so that
// joining straight across is not the answer. A board of one pair cannot meet this, since its
// single item is always the nearest.
void checkSameIndexBoard(Page& page, int pairs) {
    checkBoard(page, pairs, pairs, [](const Instance& label, const Instance& item) {
        return rt::instanceNumber(label.object()) == rt::instanceNumber(item.object());
    });
    const Instances items = page.numbered("nc", 1, pairs);
    for (int k = 1; k <= pairs; ++k) {
        const Instance label = page.get("mc", k);
        const Instance opposite = std::ranges::min(items, {}, std::bind_front(distance, label));
        page.expect(opposite != page.get("nc", k), label, "faces its partner");
    }
}

// Compares key numbers, as MatchingBoard does for a keyed board, so "3" and "0x3" belong together.
// Texts that are not numbers all read as 0 and would match one another.
void checkKeyedBoard(Page& page, int mcItems, int ncItems) {
    checkBoard(page, mcItems, ncItems, [](const Instance& label, const Instance& item) {
        return keyNumber(label.get("txt").text()) == keyNumber(item.get("txt").text());
    });
}

check::Contracts contracts() {
    return {{"matching", checkMatching}};
}

}  // namespace course::matching
