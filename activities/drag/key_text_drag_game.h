#pragma once
// Dragging judged by key text: the piece that receives the release is judged, with the key of the piece pressed last.
#include <optional>
#include <string>

#include "activities/drag/drag_mechanism.h"
#include "games/frame/game_frame.h"
#include "runtime/core/module_script.h"

namespace course {

class KeyTextDragGame : public rt::ModuleScript {
public:
    explicit KeyTextDragGame(const drag::Row& row) : drag_(*this, row) {}
    void attach() override;

    std::optional<std::string> s1;  // before the first press it equals no key, not even an empty one

private:
    void downF(rt::Event& e);
    void upF(rt::Event& e);

    GameFrame frame_{*this};
    DragMechanism drag_;
};

}  // namespace course
