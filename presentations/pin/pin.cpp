/*
 * Plays an animation under four buttons and halts it on the row's stop frame.
 */
#include "presentations/pin/pin.h"

#include "host/module_host_api.h"

namespace course {

void Pin::attach() {
    onFrame(1, &Pin::frame1);
    onFrame(row_.stopFrame, [this] { root().stop(); });
}

// Replay goes to frame 1, not 2 as in Kuai, so it passes through here again.
void Pin::frame1() {
    onClick(get("_back"), &Pin::backF);
    onClick(get("_play"), &Pin::playF);
    onClick(get("_pause"), &Pin::pauseF);
    onClick(get("_repeat"), &Pin::repeatF);
}

void Pin::backF() {
    hostOf(*this).caidanLoader();
}

}  // namespace course
