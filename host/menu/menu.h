#pragma once
// The lesson list `menu`: lesson buttons `a1` to `a39` and the exit button.
#include <string>

#include "runtime/core/module_script.h"

namespace course {

class Menu : public rt::ModuleScript {
public:
    static constexpr int kLessons = 39;

    void attach() override { onFrame(1, &Menu::frame1); }

    int i = 0;
    std::string lessionNum;  // the number part of the lesson button clicked last

private:
    void frame1();
    void aFun(rt::Event& e);
    void exitF();
};

}  // namespace course
