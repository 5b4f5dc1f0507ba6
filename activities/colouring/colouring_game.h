#pragma once
// Pick a colour, then click areas. Nothing is drawn: frame k + 1 of an area, and of the pen, shows it in colour k.
#include "activities/colouring/rows.h"
#include "activities/pen_cursor.h"
#include "games/frame/game_frame.h"
#include "host/answer_feedback.h"
#include "runtime/core/module_script.h"

namespace course {

class ColouringGame : public rt::ModuleScript {
public:
    explicit ColouringGame(const colouring::Row& row) : row_(row) {}

    void attach() override;

    int colorNum = 0;      // the chosen colour
    bool isColor = false;  // whether one has been chosen
    int aNum = 0;          // the area clicked last
    int shuNum = 0;        // the number in its key text
    int i = 0;

private:
    void wireGame();
    void colorChoose(rt::Event& e);
    void aFun(rt::Event& e);
    void isOK(const rt::Clip& area);

    const colouring::Row& row_;
    GameFrame frame_{*this};
    PenCursor cursor_{*this};
    AnswerFeedback feedback_{*this};
};

}  // namespace course
