#pragma once
// A path beside distractors: its points take one click each, in order, and every click is judged.
#include "games/frame/game_frame.h"
#include "host/answer_feedback.h"
#include "runtime/core/module_script.h"

namespace course {

class JudgedPath : public rt::ModuleScript {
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
