/*
 * Tries out on the live page what a child can press. checkControls gathers the outermost controls
 * and measures the area where each meets the pointer, checkButtonStates compares what a button
 * draws in its three states, and requireFeedback plays a clip through. All act on the page's one
 * player as it stands, so the frame it has reached decides what they see. What breaks a rule goes
 * to page.expect, and the checks carry on to the next control or button.
 */
#include "tools/check_content/control_rules.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "runtime/core/button.h"
#include "runtime/core/clip.h"
#include "tools/check_content/shown.h"

namespace check {
namespace {

constexpr long kLeastSide = 64;
constexpr long kLeastSideInACrowd = 56;
// The smaller side applies only above this number: 16 controls must still measure 64 each way, 17
// may measure 56.
constexpr std::size_t kCrowd = 16;
constexpr int kLongestFeedback = 24;  // frames

bool isPiece(const rt::DisplayObject& object) {
    return object.listeners().has(rt::EventType::Press);
}

// A listener makes a control even while the object is switched off, but a plain button counts only
// while it takes the mouse.
bool isControl(const rt::DisplayObject& object) {
    return isPiece(object) || object.listeners().has(rt::EventType::Click) ||
           (object.kind() == rt::ObjectKind::Button && object.mouseEnabled());
}

// The outermost controls: a button inside an item is part of that item.
void collectControls(const rt::Container& container, Instances& controls) {
    for (const auto& child : container.children()) {
        if (!shows(*child)) continue;
        const auto* inner = dynamic_cast<const rt::Container*>(child.get());
        if (isControl(*child))
            controls.emplace_back(*child);
        else if (inner)
            collectControls(*inner, controls);
    }
}

// The box of what the pointer can meet, which leaves out hidden parts such as key texts.
rt::Rect reachOf(const Instance& control) {
    // A button answers on its hit area, which can differ from what it draws, so that area is
    // measured in stage coordinates.
    if (const auto* button = dynamic_cast<const rt::Button*>(&control.object()))
        return button->concatenatedMatrix().apply(button->hitArea()->localBounds());
    rt::Rect reach;
    forEachShown(control.object(), [&reach](const rt::DisplayObject& part) {
        const auto* button = dynamic_cast<const rt::Button*>(&part);
        reach.include(
            part.concatenatedMatrix().apply(button ? button->hitArea()->localBounds() : part.contentBounds()));
    });
    return reach;
}

// Whichever piece of a pile the child takes, she gets the same.
bool liesInAPile(Page& page, const Instance& piece, const Instances& controls) {
    const rt::Rect box = reachOf(piece);
    // Looks only at the middle of the piece's box: a box from 100 to 180 is tried at 140. The
    // piece may be covered there, as long as the one on top is a piece of the same symbol.
    const rt::DisplayObject& top = page.topmostAt({(box.left + box.right) / 2, (box.top + box.bottom) / 2});
    return isPiece(piece.object()) && std::ranges::any_of(controls, [&](const Instance& other) {
               return other.holds(top) && isPiece(other.object()) && other.symbol() == piece.symbol();
           });
}

// What a state draws, to the pixel: each symbol with its box on the stage and its opacity.
auto lookOf(rt::Button& button, rt::ButtonState state) {
    // Rounding to whole pixels keeps tiny shifts from counting as a change: edges at 10.2 and 10.4
    // both give 10. Opacity is compared exactly.
    std::vector<std::tuple<std::string, long, long, long, long, double>> look;
    // This leaves the button in the given state, so the caller has to put the old one back.
    button.showState(state);
    forEachShown(*button.shown(), [&](const rt::DisplayObject& part) {
        if (&part == button.shown()) return;
        const rt::Rect box = part.boundsIn(nullptr);
        look.emplace_back(part.symbolName(), std::lround(box.left), std::lround(box.top), std::lround(box.right),
                          std::lround(box.bottom), part.alpha());
    });
    return look;
}

// Those inside items too.
void collectButtons(const rt::Container& container, std::vector<rt::Button*>& buttons) {
    for (const auto& child : container.children()) {
        if (!shows(*child)) continue;
        if (auto* button = dynamic_cast<rt::Button*>(child.get())) {
            // A button that is switched off is passed over, and nothing inside a button is
            // searched.
            if (button->mouseEnabled()) buttons.push_back(button);
        } else if (const auto* inner = dynamic_cast<const rt::Container*>(child.get())) {
            collectButtons(*inner, buttons);
        }
    }
}

}  // namespace

void checkControls(Page& page, const std::string& when) {
    Instances controls;
    collectControls(page.live().root(), controls);
    const long least = controls.size() > kCrowd ? kLeastSideInACrowd : kLeastSide;
    // The window buttons belong to the host's root, outside the module's own, so they are not
    // among the controls collected above.
    const rt::Container& host = page.live().host().root();

    for (const Instance& control : controls) {
        const rt::Rect box = reachOf(control);
        const long width = std::lround(box.width()), height = std::lround(box.height());
        page.expect(width >= least && height >= least, control,
                    "is " + std::to_string(width) + " x " + std::to_string(height) + ", less than " +
                        std::to_string(least) + " each way" + when);
        page.expect(liesWithin(box, kStageBox), control, "leaves the stage" + when);
        for (const char* name : {"_normal", "_full", "_exit"})
            page.expect(!box.intersects(host.child(name).boundsIn(nullptr)), control,
                        "touches the window buttons" + when);
        // One that code has switched off waits for its turn.
        if (control.object().mouseEnabled() && !liesInAPile(page, control, controls))
            page.expect(page.reaches(control), control, "is topmost nowhere" + when);
    }
}

void checkButtonStates(Page& page, const std::string& when) {
    std::vector<rt::Button*> buttons;
    collectButtons(page.live().root(), buttons);
    for (rt::Button* button : buttons) {
        const rt::ButtonState before = button->state();
        const auto up = lookOf(*button, rt::ButtonState::Up), over = lookOf(*button, rt::ButtonState::Over),
                   down = lookOf(*button, rt::ButtonState::Down);
        // Without this the button would stay pressed for every check that follows.
        button->showState(before);
        page.expect(over != up, Instance(*button), "does not change under the pointer" + when);
        page.expect(down != up && down != over, Instance(*button), "does not change when pressed" + when);
    }
}

// Expects the clip to be resting on its frame 1, and leaves the page as many frames further on as
// the clip played, at most 24.
void requireFeedback(Page& page, const std::string& name) {
    const Instance instance = page.get(name);
    auto* clip = dynamic_cast<rt::Clip*>(&instance.object());
    if (!clip) return page.expect(false, instance, "is not a clip");
    page.expect(!clip->isPlaying() && instance.box().empty(), instance, "does not wait unseen on its frame 1");

    bool takesPointer = false;
    clip->gotoAndPlay(2);
    // The limit also ends the loop for a clip that never stops. Such a clip is still playing
    // afterwards and fails the last test.
    for (int frame = 0; frame < kLongestFeedback && clip->isPlaying(); ++frame) {
        // Asked before each step, so that frame 2 is tested too. Only the clip's origin is tried,
        // and a hit on a part inside the clip counts.
        takesPointer |= instance.holds(page.topmostAt(instance.origin()));
        page.live().step(1);
    }
    page.expect(!takesPointer, instance, "takes pointer input");
    page.expect(!clip->isPlaying() && instance.box().empty(), instance, "has not gone after a second");
}

}  // namespace check
