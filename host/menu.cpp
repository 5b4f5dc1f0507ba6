#include "host/menu.h"

#include "host/instance_number.h"
#include "host/module_host_api.h"
#include "runtime/core/stage.h"

namespace course {

void Menu::attach() {
    root().addFrameScript(1, [this] {
        on(get("_exit"), rt::EventType::Click, "exitF", &Menu::exitF);
        for (i = 1; i < kLessons + 1; ++i) on(get("a" + std::to_string(i)), rt::EventType::Click, "aFun", &Menu::aFun);
    });
}

void Menu::aFun(rt::Event& e) {
    // The lesson comes from the button's name, not from its place on the screen.
    lessionNum = e.currentTarget->name().substr(1);
    ModuleHostApi& host = hostOf(*this);
    host.lessionNum = instanceNumber(lessionNum, 0);
    host.caidanLoader();
}

void Menu::exitF(rt::Event&) {
    stage().requestExit();
}

}  // namespace course
