// The frame of every game module, whatever its family: the families' own contracts need say nothing about it.
#include "tools/check_content/contract.h"
#include "games/frame/rows.h"
#include "runtime/core/clip.h"

namespace course::frame {
namespace {

using namespace check;

constexpr int kHighestSwitch = 6;
constexpr int kLongestFeedback = 24;  // frames

const Row* rowOf(int lesson, int game) {
    return rt::rowFor(kRows, rt::variantOf(Row{lesson, game, {}, {}, {}, {}}));
}

void checkSwitches(Page& page, const Row& row) {
    for (int game = 1; game <= kHighestSwitch; ++game) {
        const std::string name = "g" + std::to_string(game);
        if (game < row.switches.first || game > row.switches.last) {
            requireAbsent(page, name);
            continue;
        }
        requireInstance(page, name, Kind::Button);
        // Asking for a game that is not there would leave the child with the loading indicator.
        const bool exists = rowOf(row.lesson, game) != nullptr;
        page.expect(page.get(name).shown() == exists, page.get(name),
                    exists ? "is hidden, although the lesson has that game" : "shows, but the lesson has no such game");
    }
}

// Code only ever starts a feedback clip, so the clip must wait, end and keep out of the way by itself.
void checkFeedback(Page& page, const std::string& name, bool placed) {
    if (!placed) return requireAbsent(page, name);
    requireInstance(page, name, Kind::Clip);
    const Instance instance = page.get(name);
    auto* clip = dynamic_cast<rt::Clip*>(&instance.object());
    if (!clip) return;
    page.expect(!clip->isPlaying() && instance.box().empty(), instance, "does not wait unseen on its frame 1");

    bool takesPointer = false;
    clip->gotoAndPlay(2);
    for (int frame = 0; frame < kLongestFeedback && clip->isPlaying(); ++frame) {
        takesPointer |= instance.holds(page.topmostAt(instance.origin()));
        page.live().step(1);
    }
    page.expect(!takesPointer, instance, "takes pointer input");
    page.expect(!clip->isPlaying() && instance.box().empty(), instance, "has not gone after a second");
}

void checkFrame(Page& page) {
    if (page.game() == 0) return;
    const Row* row = rowOf(page.lesson(), page.game());
    if (!row) return page.error("", "the master table has no such game");
    const Row& runs = page.row(kRows);
    if (runs.switches != row->switches || runs.back != row->back)
        page.error("/variant", "runs a row that leads elsewhere than this page's own");

    requireFrames(page, 1);
    requireInstance(page, "_back", Kind::Button);
    const Instance back = page.get("_back");
    page.expect(back.object().listeners().has(rt::EventType::Click), back, "is not wired");
    checkSwitches(page, *row);
    checkFeedback(page, "duimc", row->feedback != None);
    checkFeedback(page, "cuomc", row->feedback == Both);
}

}  // namespace

check::Contracts contracts() {
    return {{kEveryFamily, checkFrame}};
}

}  // namespace course::frame
