#pragma once
// The clips `duimc` (right) and `cuomc` (wrong) of a module that judges. What they show, and how they end, belongs to
// their own timelines.
#include "runtime/core/component.h"

namespace course {

class AnswerFeedback : public rt::Component {
public:
    using Component::Component;

    // Each starts its clip anew, also while it is still playing.
    void right() { start("duimc"); }
    void wrong() { start("cuomc"); }
    void answer(bool isRight) { isRight ? right() : wrong(); }

    // Lifts both above the layers that code has added, `duimc` uppermost.
    void raise() {
        for (const char* name : {"cuomc", "duimc"}) root().raiseToTop(get(name));
    }

private:
    // Frame 1 is where a feedback clip waits.
    void start(std::string_view name) { get<rt::Clip>(name).gotoAndPlay(2); }
};

}  // namespace course
