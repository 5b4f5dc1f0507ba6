/*
 * Wires the activity menu once its first frame runs; a click then passes the number in the clip's
 * name to the host, which loads that activity.
 */
#include "host/caidan.h"

#include "host/instance_number.h"
#include "host/module_host_api.h"

namespace course {

void Caidan::attach() {
    root().addFrameScript(1, [this] {
        on(get("_back"), rt::EventType::Click, "backF", &Caidan::backF);
        for (i = 1; i < kActivities + 1; ++i)
            on(get("a" + std::to_string(i)), rt::EventType::Click, "aFun", &Caidan::aFun);
    });
}

void Caidan::aFun(rt::Event& e) {
    neirongIndex = instanceNumber(e.currentTarget->name());
    ModuleHostApi& host = hostOf(*this);
    // Must be set before the call, because `neirongLoader` reads it to choose the module.
    host.neirongIndex = neirongIndex;
    host.neirongLoader();
}

void Caidan::backF(rt::Event&) {
    hostOf(*this).ldF();
}

}  // namespace course
