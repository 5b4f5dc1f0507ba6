#pragma once
// A game page whose code is the frame alone: whatever else can be pressed on it speaks and moves by its layout.
#include "games/frame/game_frame.h"
#include "games/plain/rows.h"
#include "runtime/core/module_script.h"

namespace course {

class PlainPage : public rt::ModuleScript {
public:
    explicit PlainPage(const plain::Row&) {}

    void attach() override {
        onFrame(1, [this] { frame_.wire(); });
    }

private:
    GameFrame frame_{*this};
};

}  // namespace course
