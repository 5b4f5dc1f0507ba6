// Dragging: a drop gets exactly one verdict, and the verdict agrees with what the child sees and hears.
#include <algorithm>
#include <cmath>
#include <map>

#include "activities/drag/rows.h"
#include "tools/check_content/contract.h"
#include "tools/check_content/shown.h"

namespace course::drag {
namespace {

using namespace check;

// What a piece has in common with the thing that speaks at its right target. The gaps of a pattern are silent.
enum class Shared { Syllable, Initial, Tone, Pattern };

// Looks the page up by lesson and game. A page that is not in the table is compared by the whole
// first syllable.
Shared sharedOn(const Page& page) {
    static const std::map<std::pair<int, int>, Shared> kPages = {
        {{3, 1}, Shared::Tone},     {{9, 1}, Shared::Tone},     {{26, 2}, Shared::Tone},    {{17, 3}, Shared::Initial},
        {{22, 3}, Shared::Initial}, {{24, 1}, Shared::Initial}, {{34, 1}, Shared::Initial}, {{5, 2}, Shared::Pattern},
        {{9, 4}, Shared::Pattern},  {{12, 1}, Shared::Pattern}};
    const auto found = kPages.find({page.lesson(), page.game()});
    return found == kPages.end() ? Shared::Syllable : found->second;
}

// Cuts the name of a sound down to what the page compares. Only the first syllable counts, so
// later ones do not affect the verdict.
std::string partOf(const std::string& stem, Shared part) {
    static const std::map<std::string, std::string> kToneNames = {
        {"yi1", "1"}, {"er4", "2"}, {"san1", "3"}, {"si4", "4"}};
    std::string first = syllablesOf(stem).front();
    if (part == Shared::Syllable) return first;
    if (part == Shared::Initial) return initialOf(first);
    // The name of a tone is spoken in a tone of its own: "san1_sheng1" has to give 3, though san1
    // ends in 1. For other sounds the last character of the syllable is the tone, so "ma3" gives
    // 3.
    return stem.starts_with(first + "_sheng1") ? kToneNames.at(first) : first.substr(first.size() - 1);
}

std::string keyOf(const Instance& item) {
    return item.get("txt").text();
}

rt::Point middleOf(const rt::Rect& box) {
    return {(box.left + box.right) / 2, (box.top + box.bottom) / 2};
}

class Layout {
public:
    // Pieces of different prefixes go into one list, since the rules treat them alike. Six
    // prefixes with 16 pieces each make 96 entries.
    Layout(Page& page, const Row& row) : page_(page), row_(row) {
        targets_ = numbered(std::string(row.targetPrefix), row.targets);
        for (const char prefix : row.piecePrefixes)
            for (const Instance& piece : numbered({prefix}, row.pieces)) pieces_.push_back(piece);
    }

    // The checks of the whole page come first, then those that look at one target at a time.
    void check() {
        checkOrder();
        checkStart();
        requireCleanSnaps(page_, pieces_, targets_);
        if (row_.right == SameSymbol) checkSymbols();
        for (const Instance& target : targets_) {
            checkPlaceShows(target);
            checkNotBridged(target);
            checkVerdicts(target);
        }
    }

private:
    static bool isAmong(const Instances& instances, const rt::DisplayObject& object) {
        return std::ranges::any_of(instances, [&](const Instance& instance) { return instance.holds(object); });
    }

    // Besides the numbers 1 to count, it demands that count + 1 is absent, because the games wire
    // nothing beyond the row's counts.
    Instances numbered(const std::string& prefix, int count) {
        requireNumbered(page_, prefix, 1, count, Kind::Clip);
        requireAbsent(page_, rt::numberedName(prefix, count + 1));
        return page_.numbered(prefix, 1, count);
    }

    // Restates the verdicts of the drag games without running them, so a change to a rule there
    // has to be made here too. With 4 targets, LastTwoTargets accepts 3 and 4 for each piece.
    bool isRight(const Instance& piece, const Instance& target) const {
        const int number = rt::instanceNumber(target.object());
        switch (row_.right) {
            case SameKeyText: return keyOf(piece) == keyOf(target);
            case SameNumber: return rt::instanceNumber(piece.object()) == number;
            case LastTwoTargets: return number > row_.targets - 2;
            case SameSymbol: return piece.symbol() == target.symbol();
        }
        // Reached only by a value outside the enumeration, since the switch returns for each named
        // rule.
        return false;
    }

    // Anything above a piece that took the pointer would swallow its release.
    void checkOrder() {
        bool abovePiece = false;
        for (const auto& child : page_.live().root().children()) {
            const bool isPiece = isAmong(pieces_, *child);
            // The flag is updated after the test, so it speaks of the children before this one.
            // Pieces may lie above each other, and so may things that ignore the mouse.
            page_.expect(isPiece || !abovePiece || !child->mouseEnabled(), Instance(*child), "lies above a piece");
            abovePiece |= isPiece;
        }
    }

    // Where half of the targets are right for every piece, some piece has to.
    bool startsBelowItsAnswer(const Instance& piece) const {
        // y grows downwards, so a target is above when its bottom is less than the piece's middle.
        // Of targets that are all above, the one nearest sideways is the one the piece seems to
        // belong to, and that must not be the right one.
        const rt::Point start = middleOf(piece.box());
        const auto isAbove = [&](const Instance& target) { return target.box().bottom < start.y; };
        const auto aside = [&](const Instance& target) { return std::abs(target.origin().x - start.x); };
        return row_.right != LastTwoTargets && std::ranges::all_of(targets_, isAbove) &&
               isRight(piece, std::ranges::min(targets_, {}, aside));
    }

    void checkStart() {
        requireApart(page_, pieces_, targets_);
        for (const Instance& piece : pieces_) {
            page_.expect(!startsBelowItsAnswer(piece), piece, "starts below its answer");
            page_.expect(piece.sounds().size() == 1, piece, "must say one thing when picked up");
            // Copies of one symbol may overlap as a pile. The piece also meets itself in this loop
            // and passes, as its symbol is equal.
            for (const Instance& other : pieces_)
                page_.expect(piece.symbol() == other.symbol() || !piece.box().intersects(other.box()), piece,
                             "touches " + other.path() + " of another pile");
        }
    }

    void checkSymbols() {
        // Two numbers share a letter: m1 and m2 show a, m3 and m4 show o, m5 and m6 show e. The
        // three letters last for 6 pieces, so a longer row needs more of them.
        for (int k = 1; k <= row_.pieces; ++k) {
            const std::string symbol = rt::numberedName("m", k), letter(1, "aoe"[(k - 1) / 2]);
            for (const Instance& item : {page_.get("a", k), page_.get("b", k)})
                page_.expect(item.symbol() == symbol && item.texts() == Strings{letter}, item,
                             ("must be made from " + symbol).append(" and show ").append(letter));
        }
    }

    // The targets themselves may be transparent or hidden, so some shape has to mark the spot. Its
    // middle must lie less than 3 from the target's origin, which is where the drop pass puts a
    // piece.
    void checkPlaceShows(const Instance& target) {
        bool marked = false;
        forEachShown(page_.live().root(), [&](const rt::DisplayObject& object) {
            if (object.kind() != rt::ObjectKind::Shape) return;
            const rt::Point middle = middleOf(object.boundsIn(nullptr));
            marked |= std::hypot(middle.x - target.origin().x, middle.y - target.origin().y) < 3;
        });
        page_.expect(marked, target, "nothing shows where to drop");
    }

    // A piece across two targets would go to the lower number, however much nearer it is to the other.
    void checkNotBridged(const Instance& target) {
        // A gap is negative where the boxes overlap on that axis. For targets at x 0 to 40 and 100
        // to 140 on the same level, gapX is 60 and gapY is negative, so a piece 60 wide can touch
        // both. The target is not compared with itself, since both gaps would be negative and each
        // piece would seem to bridge them.
        const rt::Rect box = target.box();
        for (const Instance& other : targets_) {
            const double gapX = std::max(other.box().left - box.right, box.left - other.box().right);
            const double gapY = std::max(other.box().top - box.bottom, box.top - other.box().bottom);
            const auto bridges = [&](const Instance& p) { return p.box().width() >= gapX && p.box().height() >= gapY; };
            page_.expect(other == target || std::ranges::none_of(pieces_, bridges), target,
                         "a piece can touch it and " + other.path() + " at once");
        }
    }

    // What the child hears there: the first button that speaks within the target's box, from the top down.
    std::string heardAt(const Instance& target) {
        const rt::Rect box = target.box();
        // Goes down in steps of 8 and tries the origin's x before the two edges, so a button in
        // line with the origin wins over one beside it at the same height.
        for (double y = box.top; y <= box.bottom; y += 8)
            for (const double x : {target.origin().x, box.left, box.right}) {
                // Only the topmost object counts, as that is the one a press would reach. A silent
                // button is passed over and the search goes on.
                rt::DisplayObject& under = page_.topmostAt({x, y});
                const Strings said = under.kind() == rt::ObjectKind::Button ? Instance(under).sounds() : Strings{};
                if (!said.empty()) return said.front();
            }
        throw Violation(target.path(), "nothing there can be pressed to hear what belongs on it");
    }

    // Compares the rule with the sounds or texts for each piece, and counts the right pieces to
    // see whether the target can be filled.
    void checkVerdicts(const Instance& target) {
        const Shared shared = sharedOn(page_);
        // Pattern targets are silent, and heardAt throws where nothing speaks, so it must not be
        // called for them.
        const std::string wanted = shared == Shared::Pattern ? "" : partOf(heardAt(target), shared);
        long rightPieces = 0;
        for (const Instance& piece : pieces_) {
            const bool right = isRight(piece, target);
            rightPieces += right;
            // Symbol pages have their looks compared in checkSymbols. A silent piece is reported
            // by checkStart, and skipping it here keeps front() off an empty list. The count above
            // has already taken both in.
            if (row_.right == SameSymbol || piece.sounds().empty()) continue;
            const bool fits = shared == Shared::Pattern ? piece.texts() == Strings{keyOf(target)}
                                                        : partOf(piece.sounds().front(), shared) == wanted;
            page_.expect(right == fits, piece,
                         right ? "is right on " + target.path() + ", which it does not fit"
                               : "is wrong on " + target.path() + ", which it fits");
        }
        // Targets with the same key compete for the same pieces: three that share a key need at
        // least three right pieces. Under the other rules one is enough.
        const long rivals = row_.right != SameKeyText ? 1 : std::ranges::count(targets_, keyOf(target), keyOf);
        page_.expect(rightPieces >= rivals || isDecoy(target), target, "has too few right pieces to be filled");
    }

    // Targets that are meant to stay empty: 1 and 2 of 4 under LastTwoTargets, or 2 and 3 where a
    // single piece faces 3 targets under SameNumber.
    bool isDecoy(const Instance& target) const {
        const int number = rt::instanceNumber(target.object());
        return row_.right == LastTwoTargets ? number <= row_.targets - 2
                                            : row_.right == SameNumber && number > row_.pieces;
    }

    Page& page_;
    const Row& row_;
    Instances pieces_, targets_;
};

// The table is a template argument, so tables of different lengths still give functions of the
// same type for the list of contracts.
template <const auto& Rows>
void checkPage(Page& page) {
    Layout(page, page.row(Rows)).check();
}

}  // namespace

check::Contracts contracts() {
    return {{"drag_by_key", checkPage<kKeyTextRows>},
            {"drag_by_position", checkPage<kPositionRows>},
            {"drag_by_symbol", checkPage<kSymbolRows>}};
}

}  // namespace course::drag
