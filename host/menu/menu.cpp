#include "host/menu/menu.h"

#include "host/module_host_api.h"

namespace course {

void Menu::frame1() {
    onClick(get("_exit"), &Menu::exitF);
    for (i = 1; i <= kLessons; ++i) onClick(get("a", i), &Menu::aFun);
}

void Menu::aFun(rt::Event& e) {
    // The lesson comes from the button's name, not from its place on the screen.
    const int lesson = instanceNumber(e.current());
    lessionNum = std::to_string(lesson);
    ModuleHostApi& host = hostOf(*this);
    host.lessionNum = lesson;
    host.caidanLoader();
}

void Menu::exitF() {
    stage().requestExit();
}

}  // namespace course
