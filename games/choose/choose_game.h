#pragma once
// Click-to-choose: every click on an item `a`N is judged by itself, and nothing is counted.
#include "games/choose/rows.h"
#include "games/frame/game_frame.h"
#include "host/answer_feedback.h"
#include "runtime/core/module_script.h"

namespace course {

class ChooseGame : public rt::ModuleScript {
public:
    explicit ChooseGame(const choose::Row& row) : row_(row) {}
    void attach() override;

    int i = 0;
    int aNum = 0;  // the item clicked last

private:
    void wireItems();
    void aFun(rt::Event& e);

    const choose::Row& row_;
    GameFrame frame_{*this};
    AnswerFeedback feedback_{*this};
};

}  // namespace course
