#pragma once
// `pin`, a lesson's blending animation: it plays to its stop frame under play, pause and replay buttons.
#include "presentations/pin/rows.h"
#include "runtime/core/module_script.h"

namespace course {

class Pin : public rt::ModuleScript {
public:
    explicit Pin(const pin::Row& row) : row_(row) {}

    void attach() override;

private:
    void frame1();
    void backF();
    void playF() { root().play(); }
    void pauseF() { root().stop(); }
    void repeatF() { root().gotoAndPlay(1); }

    const pin::Row& row_;
};

}  // namespace course
