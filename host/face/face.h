#pragma once
// The cover `face`: its clip `_menu` leads to the lesson list.
#include "runtime/core/module_script.h"

namespace course {

class Face : public rt::ModuleScript {
public:
    void attach() override { onFrame(1, &Face::frame1); }

private:
    void frame1();
    void aFun();
};

}  // namespace course
