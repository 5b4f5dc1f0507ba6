/*
 * Turns a click on a numbered activity into the host's `neirongIndex` and then calls
 * `neirongLoader`, which reads it; the order matters.
 */
#include "host/caidan/caidan.h"

#include "host/module_host_api.h"

namespace course {

void Caidan::frame1() {
    onClick(get("_back"), &Caidan::backF);
    for (i = 1; i <= kActivities; ++i) onClick(get("a", i), &Caidan::aFun);
}

void Caidan::aFun(rt::Event& e) {
    neirongIndex = instanceNumber(e.current());
    ModuleHostApi& host = hostOf(*this);
    host.neirongIndex = neirongIndex;
    host.neirongLoader();
}

void Caidan::backF() {
    hostOf(*this).ldF();
}

}  // namespace course
