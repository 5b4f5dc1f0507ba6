#pragma once
// A story in steps: the buttons `btn`N come alive one after another, and each plays a segment of the figure `ren`.
#include "games/frame/game_frame.h"
#include "host/answer_feedback.h"
#include "runtime/core/module_script.h"

namespace course {

class StepStory : public rt::ModuleScript {
public:
    void attach() override;

    int i = 0;
    int btnNum = 0;  // the step button clicked last

private:
    void wireButtons();
    void btnF(rt::Event& e);
    void endStory(rt::Clip& figure);

    GameFrame frame_{*this};
    AnswerFeedback feedback_{*this};
};

}  // namespace course
