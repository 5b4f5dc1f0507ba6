#pragma once
// Dragging judged by symbol: the piece that receives the release belongs on the hidden slot made from its own symbol.
#include "activities/drag/drag_mechanism.h"
#include "games/frame/game_frame.h"
#include "runtime/core/module_script.h"

namespace course {

class SymbolDragGame : public rt::ModuleScript {
public:
    explicit SymbolDragGame(const drag::Row& row) : row_(row), drag_(*this, row) {}
    void attach() override;

private:
    void downF(rt::Event& e);
    void upF(rt::Event& e);

    const drag::Row& row_;
    GameFrame frame_{*this};
    DragMechanism drag_;
};

}  // namespace course
