/*
 * Runs an animation to its row's stop frame. There it waits for a replay or, in the start-button
 * form, for the click that sets the inner clip going.
 */
#include "presentations/kuai/kuai.h"

#include "host/module_host_api.h"

namespace course {

void Kuai::attach() {
    onFrame(1, &Kuai::frame1);
    onFrame(row_.stopFrame, &Kuai::stopFrame);
}

void Kuai::frame1() {
    onClick(get("_back"), &Kuai::backF);
    onClick(get("_repeat"), &Kuai::repeatF);
    if (hasStartButton()) return;
    onClick(get("play_btn"), &Kuai::playF);
    onClick(get("stop_btn"), &Kuai::stopF);
}

void Kuai::stopFrame() {
    root().stop();
    // Wired here and not in frame1, because `btna` is first placed on this frame, and placed anew
    // after a replay.
    if (hasStartButton()) onClick(get("btna"), &Kuai::aFun);
}

void Kuai::backF() {
    hostOf(*this).caidanLoader();
}

void Kuai::repeatF() {
    // Only the stop frame is sure to hold `aaa`, so a replay clicked earlier must cope without it.
    if (hasStartButton() && root().findChild("aaa")) get<rt::Clip>("aaa").gotoAndStop(1);
    root().gotoAndPlay(2);
}

void Kuai::aFun() {
    get("btna").setVisible(false);
    get<rt::Clip>("aaa").gotoAndPlay(2);
}

}  // namespace course
