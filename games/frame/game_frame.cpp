/*
 * Wires a game page's back and switch buttons from its master table row and turns their clicks
 * into calls on the host.
 */
#include "games/frame/game_frame.h"

#include "host/module_host_api.h"
#include "runtime/core/module_script.h"
#include "runtime/core/rows.h"

namespace course {

void GameSwitchButtons::wire(frame::SwitchWindow window) {
    for (int i = window.first; i <= window.last; ++i) onClick(get("g", i), &GameSwitchButtons::gFun);
}

void GameSwitchButtons::gFun(rt::Event& e) {
    youxiID = instanceNumber(e.current());
    ModuleHostApi& host = hostOf(*this);
    // The loader call carries no number, so the host gets it first.
    host.youxiID = youxiID;
    host.qinziLoader();
}

const frame::Row& GameFrame::row() const {
    const frame::Row* row = rt::rowFor(frame::kRows, module().info().variant);
    if (!row) throw rt::MissingInstance("game frame");
    return *row;
}

void GameFrame::attach(std::function<void()> gameSteps) {
    // The row is looked up when frame 1 runs, not when attach is called. Middle counts as First
    // here; with Last, game steps that throw leave the buttons unwired.
    onFrame(1, [this, gameSteps = std::move(gameSteps)] {
        const bool last = row().steps == frame::Last;
        if (!last) wire();
        gameSteps();
        if (last) wire();
    });
}

void GameFrame::wire() {
    onClick(get("_back"), &GameFrame::backF);
    switches_.wire(row().switches);
}

void GameFrame::backF() {
    ModuleHostApi& host = hostOf(*this);
    if (row().back == frame::ActivityMenu)
        host.caidanLoader();
    else
        host.ldF();
}

}  // namespace course
