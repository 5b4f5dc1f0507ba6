#pragma once
// The code of one loaded module. Its root clip owns it.
#include <string>

#include "runtime/core/component.h"

namespace rt {

struct ModuleInfo {
    std::string path;  // where the module lies, e.g. "Menu/lession36/jy1"
    std::string family;
    int variant = 0;  // the row it runs (rows.h), which may be another lesson's
};

// A family derives from this; by itself it runs a plain animation.
class ModuleScript : public Component {
public:
    ModuleScript() : Component(*this) {}

    // Called once, after the module is placed and before any frame 1 in it runs: add the frame scripts here.
    virtual void attach() {}

    const ModuleInfo& info() const { return info_; }
    void bind(Clip& root, ModuleInfo info) {
        root_ = &root;
        info_ = std::move(info);
    }

private:
    friend class Component;
    Clip* root_ = nullptr;
    ModuleInfo info_;
};

}  // namespace rt
