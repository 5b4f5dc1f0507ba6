#pragma once
// The `si` of a lesson that asks no questions yet: an animation with a replay button.
#include "presentations/plain_si/rows.h"
#include "runtime/core/module_script.h"

namespace course {

class PlainSi : public rt::ModuleScript {
public:
    explicit PlainSi(const plain_si::Row& row) : row_(row) {}

    void attach() override;

private:
    void frame1();
    void backF();
    void repeatF() { root().gotoAndPlay(2); }

    const plain_si::Row& row_;
};

}  // namespace course
