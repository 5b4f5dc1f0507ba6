#pragma once
// `kuai`, the animation in which a child meets the lesson's letter. A replay starts at frame 2, so the buttons are
// wired once a load.
#include "presentations/kuai/rows.h"
#include "runtime/core/module_script.h"

namespace course {

class Kuai : public rt::ModuleScript {
public:
    explicit Kuai(const kuai::Row& row) : row_(row) {}

    void attach() override;

private:
    void frame1();
    void stopFrame();
    void backF();
    void repeatF();
    void playF() { root().play(); }
    void stopF() { root().stop(); }
    void aFun();

    bool hasStartButton() const { return row_.form == kuai::Form::StartButton; }

    const kuai::Row& row_;
};

}  // namespace course
