/*
 * Wires the buttons of the writing pages on frame 1 and turns their clicks into calls on the host,
 * which these pages reach through hostOf(). The pages differ only in what they wire: `Shu1` adds
 * `_prev`, and `Shu2` adds the drawing board to that.
 */
#include "activities/writing/writing_pages.h"

#include "host/module_host_api.h"

namespace course {

void PageButtons::wire() {
    onClick(get("_back"), &PageButtons::backF);
    for (int i = 1; i <= 2; ++i) onClick(get("a", i), &PageButtons::aFun);
}

void PageButtons::wirePrevious() {
    onClick(get("_prev"), &PageButtons::prevF);
}

void PageButtons::aFun(rt::Event& e) {
    shuxieIndex = instanceNumber(e.current());
    ModuleHostApi& host = hostOf(*this);
    // Set before the call, since shuxieLoader() takes no argument.
    host.shuxieIndex = shuxieIndex;
    host.shuxieLoader();
}

void PageButtons::prevF() {
    hostOf(*this).shuxie_first();
}

void PageButtons::backF() {
    hostOf(*this).caidanLoader();
}

void Shu::attach() {
    onFrame(1, [this] { buttons_.wire(); });
}

void Shu1::attach() {
    onFrame(1, [this] {
        buttons_.wire();
        buttons_.wirePrevious();
    });
}

void Shu2::attach() {
    onFrame(1, [this] {
        buttons_.wire();
        buttons_.wirePrevious();
        board_.wire();
    });
}

}  // namespace course
