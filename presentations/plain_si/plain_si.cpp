/*
 * Plays an animation once through to the row's stop frame, with ways to replay it or go back.
 */
#include "presentations/plain_si/plain_si.h"

#include "host/module_host_api.h"

namespace course {

void PlainSi::attach() {
    onFrame(1, &PlainSi::frame1);
    onFrame(row_.stopFrame, [this] { root().stop(); });
}

void PlainSi::frame1() {
    onClick(get("_back"), &PlainSi::backF);
    onClick(get("_repeat"), &PlainSi::repeatF);
}

void PlainSi::backF() {
    hostOf(*this).caidanLoader();
}

}  // namespace course
