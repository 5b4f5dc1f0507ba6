#pragma once
// The activity menu `caidan` of a menu lesson: activity clips `a1` to `a5` and the way back to the lesson list.
#include "runtime/core/module_script.h"

namespace course {

class Caidan : public rt::ModuleScript {
public:
    static constexpr int kActivities = 5;

    void attach() override { onFrame(1, &Caidan::frame1); }

    int i = 0;
    int neirongIndex = 0;  // the activity clicked last

private:
    void frame1();
    void aFun(rt::Event& e);
    void backF();
};

}  // namespace course
