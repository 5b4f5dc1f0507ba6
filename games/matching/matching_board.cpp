/*
 * Runs the two-column board as a small state machine driven by clicks. mcF and ncF record the
 * clicked number and column and mark the other column as awaited; panduan then either opens a pair
 * with pickFirst or judges it with closePair. The two sleep flags carry the open pick from one
 * click to the next, and at most one of them is set.
 */
#include "games/matching/matching_board.h"

#include "games/key_number.h"
#include "runtime/core/vector_layer.h"

namespace course {
namespace {

constexpr std::uint32_t kRed = 0xFF0000;
constexpr double kLineWidth = 2;
constexpr rt::Glow gf{.color = {kRed, 1}, .blurX = 20, .blurY = 20, .strength = 2, .quality = 1};

void creatFilter(rt::DisplayObject& item) {
    item.setGlow(gf);
}

void removFilter(rt::DisplayObject& item) {
    item.setGlow(std::nullopt);
}

}  // namespace

void MatchingBoard::wire() {
    for (int i = 1; i <= form_.layers; ++i)
        root().addChild(std::make_shared<rt::VectorLayer>()).setName(rt::numberedName("sp", i));
    feedback_.raise();
    for (int i = 1; i < picNum1; ++i) onClick(get("mc", i), &MatchingBoard::mcF);
    for (int i = 1; i < picNum2; ++i) onClick(get("nc", i), &MatchingBoard::ncF);
}

void MatchingBoard::mcF(rt::Event& e) {
    removeGlows();
    mcNum = instanceNumber(e.current());
    flagID = Mc;
    // A second click in the same column replaces the pick: after `mc2` and `mc3`, a click on `nc3`
    // is judged against `mc3`.
    if (!mcisSleep) ncisSleep = true;
    panduan();
}

void MatchingBoard::ncF(rt::Event& e) {
    removeGlows();
    ncNum = instanceNumber(e.current());
    flagID = Nc;
    if (!ncisSleep) mcisSleep = true;
    panduan();
}

void MatchingBoard::panduan() {
    if (flagID == Mc && mcisSleep)
        closePair(get("nc", ncNum), get("mc", mcNum));
    else if (flagID == Nc && ncisSleep)
        closePair(get("mc", mcNum), get("nc", ncNum));
    else
        pickFirst(flagID == Mc ? get("mc", mcNum) : get("nc", ncNum));
}

void MatchingBoard::pickFirst(rt::DisplayObject& item) {
    // With equal numbers on both sides, pair k has its line in `sp`k whichever item comes first. A
    // keyed layer may hold several lines, so it is left alone.
    if (!form_.keyed) get<rt::VectorLayer>("sp", instanceNumber(item)).clear();
    creatFilter(item);
}

// The item picked first names the layer: `mc2` then `nc7` draws in `sp2`, the reverse order in
// `sp7`.
void MatchingBoard::closePair(const rt::DisplayObject& first, const rt::DisplayObject& second) {
    const bool right = isRightPair();
    if (right) {
        auto& layer = get<rt::VectorLayer>("sp", instanceNumber(first));
        layer.lineStyle(kLineWidth, kRed);
        layer.moveTo(first.x(), first.y());
        layer.lineTo(second.x(), second.y());
    }
    feedback_.answer(right);
    // Reset after a wrong answer too, so the next click starts a new pair.
    mcisSleep = ncisSleep = false;
}

bool MatchingBoard::isRightPair() const {
    if (!form_.keyed) return mcNum == ncNum;
    return keyNumber(get<rt::Clip>("mc", mcNum)) == keyNumber(get<rt::Clip>("nc", ncNum));
}

void MatchingBoard::removeGlows() {
    for (int i = 1; i < picNum1; ++i) removFilter(get("mc", i));
    for (int i = 1; i < picNum2; ++i) removFilter(get("nc", i));
}

}  // namespace course
