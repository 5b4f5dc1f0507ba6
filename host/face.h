#pragma once
// The cover `face`: its clip `_menu` leads to the lesson list.
#include "runtime/core/events.h"
#include "runtime/core/module_script.h"

namespace course {

class Face : public rt::ModuleScript {
public:
    void attach() override;
    void aFun(rt::Event& e);
};

}  // namespace course
