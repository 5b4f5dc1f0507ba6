#pragma once

namespace course::kuai {

enum class Form {
    PlayAndStop,  // `play_btn` and `stop_btn` work the timeline
    StartButton,  // on the stop frame `btna` starts the inner clip `aaa`
};

struct Row {
    int lesson;
    Form form;
    int stopFrame;
};

// Every other lesson runs lesson 1's row.
constexpr Row kRows[] = {
    {.lesson = 1, .form = Form::PlayAndStop, .stopFrame = 543},
    {.lesson = 10, .form = Form::StartButton, .stopFrame = 86},
};

}  // namespace course::kuai
