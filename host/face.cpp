/*
 * Once the cover's first frame runs, a click on `_menu` makes the host load the lesson list.
 */
#include "host/face.h"

#include "host/module_host_api.h"

namespace course {

void Face::attach() {
    root().addFrameScript(1, [this] { on(get("_menu"), rt::EventType::Click, "aFun", &Face::aFun); });
}

void Face::aFun(rt::Event&) {
    hostOf(*this).menuLoader();
}

}  // namespace course
