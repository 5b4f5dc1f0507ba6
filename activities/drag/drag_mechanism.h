#pragma once
// What all drag games share: picking a piece up, letting it go, and the drop pass. Which piece is judged, and how, is
// the game's.
#include <functional>

#include "activities/drag/rows.h"
#include "host/answer_feedback.h"
#include "runtime/core/component.h"

namespace course {

class DragMechanism : public rt::Component {
public:
    using Verdict = std::function<bool(const rt::Clip& target)>;

    DragMechanism(rt::ModuleScript& module, const drag::Row& row) : Component(module), row_(row) {}

    // Gives every target its row's look, then hands each piece to the game to wire.
    void setUp(const std::function<void(rt::Clip& piece)>& wirePiece);
    void setUpTarget(int number);

    // The piece keeps its place in the display order, so the release may well land on another.
    void pickUp(rt::Clip& piece);
    void letGo();
    // Snaps the piece onto each target that it overlaps, in ascending number, with a verdict for each.
    void dropPass(rt::Clip& piece, const Verdict& isRight);

private:
    rt::Clip& target(int number) const { return get<rt::Clip>(row_.targetPrefix, number); }
    void showCursor(rt::CursorMode mode);

    const drag::Row& row_;
    AnswerFeedback feedback_{module()};
};

}  // namespace course
