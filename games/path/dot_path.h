#pragma once
// Connect the points: only the next point takes a click, and the figure `ren` jumps onto it. Nothing is ever wrong.
#include "games/frame/game_frame.h"
#include "host/answer_feedback.h"
#include "runtime/core/module_script.h"

namespace course {

class DotPath : public rt::ModuleScript {
public:
    void attach() override;

    int i = 0;
    int aNum = 0;  // the point clicked last

private:
    void wirePoints();
    void aFun(rt::Event& e);

    GameFrame frame_{*this};
    AnswerFeedback feedback_{*this};
};

}  // namespace course
