#pragma once
// Dragging judged by where the piece pressed last has landed, whichever piece receives the release.
#include "activities/drag/drag_mechanism.h"
#include "games/frame/game_frame.h"
#include "runtime/core/module_script.h"

namespace course {

class PositionDragGame : public rt::ModuleScript {
public:
    explicit PositionDragGame(const drag::Row& row) : row_(row), drag_(*this, row) {}
    void attach() override;

    int aNum = 0;  // the piece pressed last

private:
    void downF(rt::Event& e);
    void upF();
    void isOK();

    const drag::Row& row_;
    GameFrame frame_{*this};
    DragMechanism drag_;
};

}  // namespace course
